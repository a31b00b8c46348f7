// Frames of the program as its window makes them, on the CPU (the offscreen driver, which the
// software renderer draws for, as `play --offscreen` does): each iteration is GameWindow::Frame, the
// engine's step, the world's composite, the interface and the present at the window's 1280x720, and
// the counters give each phase's share. Two scenes: `gallery --crowd N` itself, and a level-10 battle
// under way with its HUD, a plant on every cell and N monsters walking in range. The picture cache
// is warmed first.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/window/Gallery.h"
#include "battle/GameScene.h"
#include "battle/PlantOnCell.h"
#include "engine/Engine.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/MemoryPrefs.h"
#include "engine/render/ArtLibrary.h"
#include "lane/Cell.h"
#include "monsters/MonterHealth.h"
#include "platform/GameWindow.h"
#include "platform/InterfaceLayer.h"
#include "profile/BrawnManager.h"

namespace {

constexpr double kDt = 1.0 / 60;

std::unique_ptr<engine::Engine> Content() {
    auto e = std::make_unique<engine::Engine>(engine::Engine::Config{std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content", 11});
    engine::Skeletons(*e).watchFiles = false;
    engine::VectorSprites(*e).watchFiles = false;
    return e;
}

// Monsters that cannot die walk in a strip right of the last column, back to its far end when through.
struct Battle {
    std::vector<engine::ObjRef> walkers;

    Battle(engine::Engine& e, int monsters) {
        BrawnManager::Instance(e).tempLevelId = 10;
        e.LoadSceneNow("GameScene");
        GameScene& scene = *GameScene::Instance(e);
        scene.StartGame({0, 1, 3, 4, 9}, {});
        auto& plants = scene.dataPlants->plants;
        int n = 0;
        for (auto& cell : scene.GridCell)
            PlantOnCell(e, plants[static_cast<size_t>(n++) % plants.size()], static_cast<int>(plants.size()), *cell.get());
        for (int i = 0; i < monsters; ++i) {
            engine::Object* m = scene.SpawnMonter(i % static_cast<int>(scene.dataMonter->monters.size()), i % 5);
            engine::Vec3 p = m->transform.position();
            m->transform.SetPosition({4.6f + 3.0f * static_cast<float>(i) / static_cast<float>(monsters), p.y, p.z});
            m->GetComponent<MonterHealth>()->MaxHealth(1 << 30);
            walkers.emplace_back(m);
        }
    }
    void Keep() {
        for (auto& w : walkers) {
            engine::Vec3 p = w->transform.position();
            if (p.x < 4.6f) w->transform.SetPosition({p.x + 3.0f, p.y, p.z});
        }
    }
};

void Measure(benchmark::State& state, engine::Engine& e, GameWindow& window, Battle* battle) {
    for (int i = 0; i < 600; ++i) {
        window.Frame(e, kDt);
        if (battle) battle->Keep();
    }
    window.TakePhases();
    for (auto _ : state) {
        window.Frame(e, kDt);
        if (battle) battle->Keep();
    }
    GameWindow::Phases p = window.TakePhases();
    state.counters["update_ms"] = p.update;
    state.counters["composite_ms"] = p.composite;
    state.counters["interface_ms"] = p.interface;
    state.counters["present_ms"] = p.present;
    state.counters["bitmaps"] = static_cast<double>(window.graphics().pictureCache().entries());
}

WindowOptions Offscreen() {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.offscreen = true;
    options.vsync = false;
    return options;
}

void BM_CrowdFrame(benchmark::State& state) {
    engine::LogSink previous = engine::SetLogSink([](std::string_view) {});
    auto e = Content();
    Gallery gallery(*e, e->contentDir());
    GameWindow window(Offscreen());
    if (!window.Open(*e)) {
        state.SkipWithError("no window");
    } else {
        gallery.ShowCrowd(static_cast<int>(state.range(0)));
        window.overlays.push_back([&](Graphics& g) { gallery.DrawLabels(g); });
        Measure(state, *e, window, nullptr);
    }
    engine::SetLogSink(std::move(previous));
}
BENCHMARK(BM_CrowdFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_BattleFrame(benchmark::State& state) {
    engine::LogSink previous = engine::SetLogSink([](std::string_view) {});
    {
        engine::MemoryPrefs prefs;  // outlive the engine that stores into them
        engine::Locale locale;
        auto e = Content();
        e->prefs = &prefs;
        e->locale = &locale;
        GameWindow window(Offscreen());
        if (!window.Open(*e)) {
            state.SkipWithError("no window");
        } else {
            InterfaceLayer ui(window, *e);
            Battle battle(*e, static_cast<int>(state.range(0)));
            Measure(state, *e, window, &battle);
        }
    }
    engine::SetLogSink(std::move(previous));
}
BENCHMARK(BM_BattleFrame)->Arg(22)->Unit(benchmark::kMillisecond);

}  // namespace
