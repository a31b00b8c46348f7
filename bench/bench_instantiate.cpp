// Cost of making a shipped projectile from its template: copying the prototype (what Instantiate does
// after the first time) against building it from the file (what the validator does every time).
// Both build under an inactive holder, so nothing wakes and only the build is measured.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/ObjectLoader.h"

namespace {

using namespace engine;

constexpr const char* kBullet = "Prefabs/Bullets/ArcherFlowerBullet";

struct Bench {
    Engine engine{{std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"}};
    Object* holder = engine.CreateObject("Holder");
    Bench() { holder->SetActive(false); }
};

void BM_InstantiateCopy(benchmark::State& state) {
    Bench b;
    b.engine.Destroy(b.engine.Instantiate(TemplateRef(kBullet), {}, 0, b.holder));
    b.engine.Step(1.0f / 60);
    for (auto _ : state) {
        b.engine.Destroy(b.engine.Instantiate(TemplateRef(kBullet), {}, 0, b.holder));
        b.engine.Step(1.0f / 60);
    }
}
BENCHMARK(BM_InstantiateCopy)->Unit(benchmark::kMicrosecond);

void BM_BuildFromFile(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ObjectLoader::CheckTemplate(b.engine, kBullet));
        b.engine.Step(1.0f / 60);
    }
}
BENCHMARK(BM_BuildFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace
