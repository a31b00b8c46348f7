// Engine frame cost with many moving trigger colliders, and the allocation behaviour of the hot calls.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <random>

#include "engine/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"

namespace {
// Every heap allocation of the program passes through the replaced operator new below.
size_t gAllocations = 0;
}  // namespace

// The replacements pair malloc with free themselves; GCC cannot see that through operator new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, std::align_val_t align) {
    ++gAllocations;
    size_t a = static_cast<size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using namespace engine;

constexpr float kDt = 1.0f / 60;

// Walks left along its lane and wraps at the left edge; counts the trigger events it hears.
class LaneWalker : public Component {
public:
    LANEHOLD_COMPONENT_TYPE(LaneWalker)
    static inline long enters = 0, leaves = 0;
    void Update() override {
        Vec3& p = transform().localPosition;
        p.x -= 0.5f * engine().deltaTime();
        if (p.x < -5) p.x = 5;
    }
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
    void OnTriggerExit2D(Collider2D&) override { ++leaves; }
    void OnMessage(std::string_view name, int arg) override {
        if (name == "Hit") hits += arg;
    }
    Routine Sleep() { co_await Wait(1e9); }
    int hits = 0;
};

void BuildLanes(Engine& engine, int count) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-5, 5);
    for (int i = 0; i < count; ++i) {
        Object* o = engine.CreateObject("walker");
        int row = i % 5;
        o->transform.localPosition = {x(rng), -1.7f + 0.65f * static_cast<float>(row), 0};
        o->AddComponent<CircleCollider2D>()->radius = 0.2f;
        auto* w = o->AddComponent<LaneWalker>();
        w->StartRoutine(w->Sleep());
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Engine engine{{std::filesystem::temp_directory_path()}};
    BuildLanes(engine, static_cast<int>(state.range(0)));
    // Settle: first registration of every collider, then a few ordinary frames.
    for (int i = 0; i < 120; ++i) engine.Step(kDt);
    LaneWalker::enters = LaneWalker::leaves = 0;
    size_t allocations = gAllocations;
    for (auto _ : state) engine.Step(kDt);
    double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(gAllocations - allocations) / frames;
    state.counters["pairs"] = static_cast<double>(engine.physics().PairCount());
    state.counters["enters/frame"] = static_cast<double>(LaneWalker::enters) / frames;
    state.counters["leaves/frame"] = static_cast<double>(LaneWalker::leaves) / frames;
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

Object* Carrier(Engine& engine) {
    Object* o = engine.CreateObject("carrier");
    o->AddComponent<CircleCollider2D>();
    o->AddComponent<LaneWalker>();
    return o;
}

void BM_GetComponent(benchmark::State& state) {
    Engine engine{{std::filesystem::temp_directory_path()}};
    Object* o = Carrier(engine);
    size_t allocations = gAllocations;
    for (auto _ : state) benchmark::DoNotOptimize(o->GetComponent<LaneWalker>());
    state.counters["allocs/op"] = static_cast<double>(gAllocations - allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetComponent);

void BM_SendMessage(benchmark::State& state) {
    Engine engine{{std::filesystem::temp_directory_path()}};
    Object* o = Carrier(engine);
    size_t allocations = gAllocations;
    for (auto _ : state) o->SendMessage("Hit", 1);
    state.counters["allocs/op"] = static_cast<double>(gAllocations - allocations) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(o->GetComponent<LaneWalker>()->hits);
}
BENCHMARK(BM_SendMessage);

}  // namespace
