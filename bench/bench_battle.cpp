#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "battle/GameScene.h"
#include "battle/PlantOnCell.h"
#include "lane/Cell.h"
#include "engine/Engine.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/MemoryPrefs.h"
#include "engine/render/ArtLibrary.h"
#include "monsters/MonterHealth.h"
#include "profile/BrawnManager.h"

namespace {

constexpr float kDt = 1.0f / 60;
// Monsters walk in a strip right of the last column and start again at its far end, so the shooters
// always have targets in sight and nobody reaches a plant. The strip grows with the crowd (5 units per
// 300 monsters), so a bigger battle is a longer one, not a denser one.
constexpr float kStripNear = 4.6f, kStripPer300 = 5.0f;

// The shipped battle scene, five lanes, a shooter on every cell, `monsters` walking monsters that
// cannot die, and the volleys already in the air.
struct Battle {
    engine::MemoryPrefs prefs;
    engine::Locale locale;
    engine::LogSink previous = engine::SetLogSink([](std::string_view) {});
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::ObjRef> walkers;
    float stripFar = kStripNear;

    explicit Battle(int monsters) : stripFar(kStripNear + kStripPer300 * static_cast<float>(monsters) / 300) {
        engine = std::make_unique<engine::Engine>(
            engine::Engine::Config{std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content", 11});
        engine::Skeletons(*engine).watchFiles = false;
        engine::VectorSprites(*engine).watchFiles = false;
        engine->prefs = &prefs;
        engine->locale = &locale;
        BrawnManager::Instance(*engine).tempLevelId = 10;
        engine->LoadSceneNow("GameScene");
        GameScene& scene = *GameScene::Instance(*engine);
        auto& plants = scene.dataPlants->plants;
        // Every shooter kind of the catalogue (the sun maker makes no shots).
        std::vector<size_t> shooters;
        for (size_t i = 0; i < plants.size(); ++i)
            if (plants[i].PlantPrefab.path().find("SunShine") == std::string::npos) shooters.push_back(i);
        int n = 0;
        for (auto& cell : scene.GridCell) {
            const auto& record = plants[shooters[static_cast<size_t>(n++) % shooters.size()]];
            PlantOnCell(*engine, record, static_cast<int>(plants.size()), *cell.get());
        }
        for (int i = 0; i < monsters; ++i) {
            int lane = i % 5;
            engine::Object* m = scene.SpawnMonter(i % static_cast<int>(scene.dataMonter->monters.size()), lane);
            float x = kStripNear + (stripFar - kStripNear) * static_cast<float>(i) / static_cast<float>(monsters);
            engine::Vec3 p = m->transform.position();
            m->transform.SetPosition({x, p.y, p.z});
            m->GetComponent<MonterHealth>()->MaxHealth(1 << 30);
            walkers.emplace_back(m);
        }
        for (int i = 0; i < 5 * 60; ++i) Frame();
    }
    ~Battle() {
        engine.reset();
        engine::SetLogSink(std::move(previous));
    }
    void Frame() {
        engine->Step(kDt);
        for (auto& w : walkers) {
            engine::Vec3 p = w->transform.position();
            if (p.x < kStripNear) w->transform.SetPosition({p.x + (stripFar - kStripNear), p.y, p.z});
        }
    }
};

void BM_BattleFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    for (auto _ : state) battle.Frame();
    state.counters["objects"] = static_cast<double>(battle.engine->objects().size());
}
BENCHMARK(BM_BattleFrame)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
