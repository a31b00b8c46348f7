// Engine frame cost with many moving trigger colliders, and the allocation behaviour of the hot calls.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <random>

#include "engine/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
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
    ENGINE_COMPONENT_TYPE(LaneWalker)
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
    // Settle: first registration of every collider, then one full lap of the lane (10 units at 0.5 per
    // second: 1,200 frames), after which every walker has wrapped once and every list has its size.
    for (int i = 0; i < 1300; ++i) engine.Step(kDt);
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

// The battle's casts at their largest: 3,000 monsters (boxes on "Zombies") over five lanes and 45 plants
// (a 9 x 5 grid on "Plants"), which do not meet their own kind.
class Battlefield {
public:
    // Layer numbers of the benchmark's own.
    static constexpr int kZombies = 10, kPlants = 9;
    Battlefield() {
        const int zombies = kZombies, plants = kPlants;
        physics.SetLayerCollision(zombies, zombies, false);
        physics.SetLayerCollision(plants, plants, false);
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> x(-4, 5);
        for (int i = 0; i < 3000; ++i) {
            Object* o = engine.CreateObject("monster");
            o->layer = zombies;
            o->transform.localPosition = {x(rng), Row(i % 5), 0};
            o->AddComponent<BoxCollider2D>()->size = {0.5f, 0.8f};
        }
        for (int i = 0; i < 45; ++i) {
            Object* o = engine.CreateObject("plant");
            o->layer = plants;
            o->transform.localPosition = {-4 + 0.9f * static_cast<float>(i / 5), Row(i % 5), 0};
            o->AddComponent<BoxCollider2D>()->size = {0.6f, 0.6f};
            plantAt.push_back(o->transform.localPosition.xy());
        }
        engine.Step(kDt);
    }
    static float Row(int row) { return -1.7f + 0.65f * static_cast<float>(row); }
    Engine engine{{std::filesystem::temp_directory_path()}};
    Physics2D& physics = engine.physics();
    std::vector<Vec2> plantAt;
};

// Each plant looks 9 units down its lane for the first monster.
void BM_LinecastFirst(benchmark::State& state) {
    Battlefield field;
    uint32_t mask = 1u << Battlefield::kZombies;
    size_t found = 0, allocations = gAllocations;
    for (auto _ : state)
        for (Vec2 at : field.plantAt) found += field.physics.Linecast(at, at + Vec2{9, 0}, mask).has_value();
    double casts = static_cast<double>(state.iterations()) * static_cast<double>(field.plantAt.size());
    state.counters["allocs/cast"] = static_cast<double>(gAllocations - allocations) / casts;
    state.counters["hit rate"] = static_cast<double>(found) / casts;
    state.SetItemsProcessed(static_cast<int64_t>(casts));
}
BENCHMARK(BM_LinecastFirst)->Unit(benchmark::kMicrosecond);

// The same lines, every hit in order (the archer's rule), into one reused vector.
void BM_LinecastAll(benchmark::State& state) {
    Battlefield field;
    uint32_t mask = 1u << Battlefield::kZombies;
    std::vector<RaycastHit2D> hits;
    size_t total = 0;
    field.physics.LinecastAll(field.plantAt[0], field.plantAt[0] + Vec2{9, 0}, mask, hits);
    hits.reserve(4096);
    size_t allocations = gAllocations;
    for (auto _ : state)
        for (Vec2 at : field.plantAt) {
            field.physics.LinecastAll(at, at + Vec2{9, 0}, mask, hits);
            total += hits.size();
        }
    double casts = static_cast<double>(state.iterations()) * static_cast<double>(field.plantAt.size());
    state.counters["allocs/cast"] = static_cast<double>(gAllocations - allocations) / casts;
    state.counters["hits/cast"] = static_cast<double>(total) / casts;
    state.SetItemsProcessed(static_cast<int64_t>(casts));
}
BENCHMARK(BM_LinecastAll)->Unit(benchmark::kMicrosecond);

// Every monster's short reach test against the plants (all hits), into one reused vector.
void BM_MonsterReach(benchmark::State& state) {
    Battlefield field;
    uint32_t mask = 1u << Battlefield::kPlants;
    std::vector<Vec2> from;
    for (auto& o : field.engine.objects())
        if (o->name == "monster") from.push_back(o->transform.localPosition.xy());
    std::vector<RaycastHit2D> hits;
    hits.reserve(64);
    size_t total = 0, allocations = gAllocations;
    for (auto _ : state)
        for (Vec2 at : from) {
            field.physics.LinecastAll(at, at - Vec2{0.6f, 0}, mask, hits);
            total += hits.size();
        }
    double casts = static_cast<double>(state.iterations()) * static_cast<double>(from.size());
    state.counters["allocs/cast"] = static_cast<double>(gAllocations - allocations) / casts;
    state.counters["hits/cast"] = static_cast<double>(total) / casts;
    state.SetItemsProcessed(static_cast<int64_t>(casts));
}
BENCHMARK(BM_MonsterReach)->Unit(benchmark::kMicrosecond);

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
