// One frame of the world on SDL's software renderer (the dummy video driver, no display): N animated
// skeletons of the first art set at the battle's zoom, spread over the screen as `gallery --crowd`
// spreads them. Each iteration steps the engine and draws; the picture cache is warmed first.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/GameWindow.h"

namespace {

void BM_SoftwareCrowdFrame(benchmark::State& state) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    int count = static_cast<int>(state.range(0));
    engine::Engine e({std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"});
    engine::Object* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    const char* figures[][2] = {{"skeletons/plants/BellFlower", "idle"}, {"skeletons/SunBloom", "produce"},
                                {"skeletons/monsters/Shambler", "walk"}, {"skeletons/Sun", "idle"}};
    int cols = static_cast<int>(std::ceil(std::sqrt(count * 16.0 / 9.0))), rows = (count + cols - 1) / cols;
    float halfW = 2.55f * 16 / 9;
    for (int i = 0; i < count; ++i) {
        engine::Object* o = e.CreateObject("figure");
        auto* s = o->AddComponent<engine::SkeletonAnimation>();
        s->skeleton = figures[i % 4][0];
        s->animation = figures[i % 4][1];
        s->timeScale = 1 + 0.07f * static_cast<float>(i % 5);  // out of step, as in a battle
        float x = -halfW + 0.4f + (2 * halfW - 0.8f) * (static_cast<float>(i % cols) + 0.5f) / static_cast<float>(cols);
        float y = 2.05f - (2 * 2.55f - 0.8f) * (static_cast<float>(i / cols) + 0.5f) / static_cast<float>(rows);
        o->transform.localPosition = {x, y, 0};
    }
    WindowOptions options;
    options.offscreen = true;
    options.software = true;
    options.vsync = false;
    GameWindow window(options);
    if (!window.Open(e)) {
        state.SkipWithError("no window");
        return;
    }
    for (int i = 0; i < 600; ++i) {
        e.Step(1.0f / 60);
        window.DrawFrame(e);
    }
    for (auto _ : state) {
        e.Step(1.0f / 60);
        window.DrawFrame(e);
        SDL_RenderPresent(window.graphics().sdl());
    }
    state.counters["bitmaps"] = static_cast<double>(window.graphics().pictureCache().entries());
}
BENCHMARK(BM_SoftwareCrowdFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
