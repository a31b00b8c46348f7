/*
 * Brings up SDL video, a window and a renderer, then drives the game frame by frame until it quits
 * or the last screenshot is saved. Open must succeed before Run, Frame or the drawing methods,
 * which use the renderer and the Graphics made there. Run chooses each frame's time and hands it
 * to Frame, which steps the engine, draws, and calls back just before the present so that Run can
 * save screenshots. Frame also gathers phase timings in stats_, which TakePhases averages and
 * empties and PrintStats sums up when Run ends.
 */
#include "platform/GameWindow.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <numeric>

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "platform/DrawsOnTheCpu.h"

namespace {

constexpr double kScreenshotDt = 1.0 / 60;
constexpr double kMaxRealDt = 0.1;  // a long stall (debugger, drag of the window) is not game time

// A failure is kept in `failures` for the error line when no driver works at all.
bool TryVideo(const char* driver, std::string& failures) {
    // With a null driver the hint stays untouched, so SDL follows SDL_VIDEODRIVER or its own order
    // of preference.
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    std::string failure = std::string(driver ? driver : "default driver") + ": " + SDL_GetError();
    engine::Log("video " + failure);
    failures += (failures.empty() ? "" : "; ") + failure;
    return false;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool software, bool vsync) {
    // The software renderer's frame goes straight to the window's own pixels: left to itself, SDL copies
    // it into an OpenGL texture at every present, which costs more than drawing it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, software ? "software" : "");
    // The software renderer refuses ACCELERATED; ask it for nothing.
    Uint32 flags = software ? 0 : SDL_RENDERER_ACCELERATED;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // The second attempt drops every flag, vsync included, and takes whatever renderer SDL offers.
    // With flags already 0 it would only repeat the same request.
    if (!renderer && flags != 0) renderer = SDL_CreateRenderer(window, -1, 0);
    return renderer;
}

}  // namespace

GameWindow::GameWindow(WindowOptions options) : options_(std::move(options)) {}

GameWindow::~GameWindow() {
    // Graphics goes first: it draws through the renderer and owns the fonts, so both the renderer
    // and SDL_ttf must still be up while it is destroyed.
    graphics_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::Open(engine::Engine& engine) {
    bool ok = false;
    std::string failures;
    // An SDL_VIDEODRIVER in the environment outranks --offscreen: the driver it names is then
    // tried through the default path.
    if (options_.offscreen && !SDL_getenv("SDL_VIDEODRIVER")) {
        ok = TryVideo("offscreen", failures) || TryVideo("dummy", failures);
    } else {
        ok = TryVideo(nullptr, failures);
    }
    if (!ok) {
        engine::LogError("cannot open a window: no video driver works (" + failures + "; try --offscreen)");
        return false;
    }
    // SDL returns null when no driver is current, and a std::string must not be built from null.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    bool headless = driver == "offscreen" || driver == "dummy";
    // Without a display SDL quietly falls back to a driver nobody can see; a game nobody can see is
    // not what was asked for unless --offscreen or SDL_VIDEODRIVER said so.
    if (headless && !options_.offscreen && !SDL_getenv("SDL_VIDEODRIVER")) {
        engine::LogError("cannot open a window: there is no display (use --offscreen to run without one)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(engine::Camera::kScreenWidth), static_cast<int>(engine::Camera::kScreenHeight), flags);
    if (!window_) {
        engine::LogError(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    SetIcon(engine.contentDir() / options_.icon);
    // Without a display nothing but the CPU draws: the software renderer does it without a GL context.
    bool software = options_.software || headless;
    // Screenshot runs need no pacing by the display, and a hidden window has no display to wait
    // for.
    bool vsync = options_.vsync && options_.screenshot.empty() && !headless;
    renderer_ = CreateRenderer(window_, software, vsync);
    // A GL renderer that a CPU rasterizer stands behind pays for a GL copy of every frame: draw in software.
    if (renderer_ && !software && DrawsOnTheCpu(renderer_)) {
        // SDL allows one renderer per window, so the old one must go before the software one is
        // made. If that fails, the last call goes back to an accelerated one.
        SDL_DestroyRenderer(renderer_);
        renderer_ = CreateRenderer(window_, true, vsync);
        if (!renderer_) renderer_ = CreateRenderer(window_, false, vsync);
    }
    if (!renderer_) {
        engine::LogError(std::string("cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    // Drawing then uses canvas coordinates at any window size; SDL scales, letterboxes, and
    // converts mouse event positions to the same canvas.
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(engine::Camera::kScreenWidth), static_cast<int>(engine::Camera::kScreenHeight));
    // SDL reads this hint when a texture is created, so it is set before Graphics can make any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    graphics_ = std::make_unique<Graphics>(renderer_, engine);
    return true;
}

void GameWindow::SetIcon(const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.string().c_str());
    if (!icon) {
        engine::LogWarning("window: no icon (" + file.string() + ": " + IMG_GetError() + ")");
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can be freed at once.
    SDL_FreeSurface(icon);
}

// A handler that returns true ends the event here: later handlers do not see it, and neither the
// quit nor the F11 handling below runs.
void GameWindow::HandleEvent(const SDL_Event& e, bool& quit) {
    for (auto& h : eventHandlers)
        if (h(e)) return;
    if (e.type == SDL_QUIT) quit = true;
    // Key repeats are ignored, or holding F11 would flip the mode over and over.
    if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11 && window_) {
        bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void GameWindow::DrawFrame(engine::Engine& engine) {
    world_.Draw(engine, *graphics_);
    DrawInterface();
}

void GameWindow::DrawInterface() {
    for (auto& o : overlays) o(*graphics_);
}

bool GameWindow::SaveScreenshot(const std::string& file) {
    int w = 0, h = 0;
    // The size is the output's in real pixels, so the picture follows the window's size and not
    // the logical canvas.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The chain stops at the first failure, so a null surface is never dereferenced and a failed
    // read writes no file.
    bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) engine::LogError("cannot save screenshot " + file + ": " + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

std::string GameWindow::ShotFile(const std::string& pattern, double at, bool several) {
    if (!several) return pattern;
    std::filesystem::path path(pattern);
    char seconds[32];
    // %g drops trailing zeros: 2.5 gives "2.5" and 10.0 gives "10". It keeps six significant
    // digits, so times that differ only beyond those share one file name.
    std::snprintf(seconds, sizeof seconds, "%g", at);
    std::string name = path.stem().string() + "-" + seconds + path.extension().string();
    return (path.parent_path() / name).string();
}

// The update phase runs from t0 to t1 and includes the afterStep hooks, while the beforeStep hooks
// run before t0 and are not timed. The gap from t3 to t4 belongs to beforePresent and is left out
// of the frame's total.
void GameWindow::Frame(engine::Engine& engine, double dt, const std::function<void()>& beforePresent) {
    Uint64 freq = SDL_GetPerformanceFrequency();
    for (auto& f : beforeStep) f(static_cast<float>(dt));
    Uint64 t0 = SDL_GetPerformanceCounter();
    engine.Step(dt);
    for (auto& f : afterStep) f(dt);
    Uint64 t1 = SDL_GetPerformanceCounter();
    world_.Draw(engine, *graphics_);
    Uint64 t2 = SDL_GetPerformanceCounter();
    DrawInterface();
    Uint64 t3 = SDL_GetPerformanceCounter();
    if (beforePresent) beforePresent();
    Uint64 t4 = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    Uint64 t5 = SDL_GetPerformanceCounter();
    // Taken before the early return below, so it happens for frames outside the figures too.
    auto [calls, pixels] = graphics_->pictureCache().TakeDrawCounts();
    played_ += dt;
    // A frame counts when its time ends at or after the window's start, as a screenshot's frame does.
    if (played_ < options_.statsFrom - 1e-9) return;
    auto ms = [freq](Uint64 from, Uint64 to) { return static_cast<double>(to - from) * 1000.0 / static_cast<double>(freq); };
    stats_.update.push_back(ms(t0, t1));
    stats_.composite.push_back(ms(t1, t2));
    stats_.interface.push_back(ms(t2, t3));
    stats_.present.push_back(ms(t4, t5));
    stats_.frame.push_back(ms(t0, t3) + ms(t4, t5));
    stats_.copies.push_back(static_cast<double>(calls));
    stats_.pixels.push_back(static_cast<double>(pixels) / 1e6);
}

// Emptying stats_ here also takes these frames out of what PrintStats reports later. A phase with
// no samples gives 0.
GameWindow::Phases GameWindow::TakePhases() {
    auto mean = [](const std::vector<double>& v) {
        return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    };
    Phases p{mean(stats_.update), mean(stats_.composite), mean(stats_.interface), mean(stats_.present), mean(stats_.frame)};
    stats_ = {};
    return p;
}

int GameWindow::Run(engine::Engine& engine) {
    bool shooting = !options_.screenshot.empty();
    // A screenshot run needs a fixed step so that its frames fall at the same game times on any
    // machine: fixedDt when it is positive, else 1/60. In other runs 0 leaves the step to the
    // clock.
    double fixed = shooting ? (options_.fixedDt > 0 ? options_.fixedDt : kScreenshotDt) : options_.fixedDt;
    std::vector<double> shots = options_.at;
    // Time 0 is already reached by the end of the first frame, so that frame becomes the single
    // shot.
    if (shots.empty()) shots.push_back(0);
    // The loop in Run walks the shots with one index that only moves forward, which needs them in
    // ascending order.
    std::sort(shots.begin(), shots.end());
    size_t nextShot = 0;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter(), started = last;
    long frames = 0;
    double elapsed = 0;  // game time stepped so far
    bool quit = false;
    int code = 0;
    // Both flags are checked between frames only, so a quit asked for during a frame still lets it
    // be drawn and presented.
    while (!quit && !quitRequested_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e, quit);
        Uint64 now = SDL_GetPerformanceCounter();
        // frameDt comes first, then the fixed step, then the clock. Only the clock's time is
        // capped by kMaxRealDt.
        double dt = frameDt ? frameDt()
                    : fixed > 0 ? fixed
                                : std::min(kMaxRealDt, static_cast<double>(now - last) / static_cast<double>(freq));
        last = now;
        elapsed += dt;
        bool last_frame = false;
        // Shots are saved in this callback because the back buffer's content is no longer reliable
        // after a present.
        Frame(engine, dt, [&] {
            // The fixed time is a product, not a running sum, so rounding errors do not pile up;
            // frames + 1 is used because the count goes up only after Frame. At 1/60 a shot at 2.5
            // s falls on frame 150, and the 1e-9 margin keeps rounding from pushing it to frame
            // 151.
            double reached = frameDt ? elapsed : static_cast<double>(frames + 1) * fixed;
            // Every shot due by the end of this frame's time is this frame (two times within one frame: twice).
            for (; shooting && nextShot < shots.size() && reached >= shots[nextShot] - 1e-9; ++nextShot)
                if (!SaveScreenshot(ShotFile(options_.screenshot, shots[nextShot], shots.size() > 1))) code = 1;
            last_frame = shooting && nextShot == shots.size();
        });
        ++frames;
        if (last_frame) break;
        // The wait is measured from the start of the run, not from the last frame, so a slow frame
        // is made up for by shorter waits after it. With 1.0 s due and 0.9875 s spent, the delay
        // is 12 ms: the fraction is cut off, and the next frame's wait absorbs it.
        if (options_.realTime && (fixed > 0 || frameDt)) {
            double due = frameDt ? elapsed : static_cast<double>(frames) * fixed;
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - started) / static_cast<double>(freq);
            if (due > spent) SDL_Delay(static_cast<Uint32>((due - spent) * 1000));
        }
    }
    if (options_.stats) PrintStats();
    return code;
}

void GameWindow::PrintStats() const {
    // The samples come by value because sorting must not reorder stats_, which is const here.
    auto figures = [](std::vector<double> v, const char* name) {
        if (v.empty()) return;
        std::sort(v.begin(), v.end());
        double mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
        // The index is p times the count, rounded down and held to the last element: of 100
        // samples the median is v[50] and p95 is v[95]; a single sample serves for both.
        auto pct = [&](double p) { return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))]; };
        std::printf("%s ms: mean %.3f median %.3f p95 %.3f max %.3f\n", name, mean, pct(0.5), pct(0.95), v.back());
    };
    std::printf("frames %zu (from %g s of game time), renderer %s, world %s\n", stats_.frame.size(), options_.statsFrom,
                [&] {
                    SDL_RendererInfo info{};
                    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "none";
                }(),
                graphics_ && graphics_->compositing() ? "composited in memory" : "copied by the renderer");
    figures(stats_.update, "update");
    figures(stats_.composite, "composite");
    figures(stats_.interface, "interface");
    figures(stats_.present, "present");
    figures(stats_.frame, "frame");
    // The divisors are at least 1, so a run with no counted frames prints 0 and does not divide by
    // zero.
    std::printf("vector pictures per frame: %.0f copies, %.2f Mpixels (mean); %zu bitmaps cached (%.1f MB), %zu built, %zu draws from a neighbour\n",
                std::accumulate(stats_.copies.begin(), stats_.copies.end(), 0.0) / std::max<size_t>(1, stats_.copies.size()),
                std::accumulate(stats_.pixels.begin(), stats_.pixels.end(), 0.0) / std::max<size_t>(1, stats_.pixels.size()),
                graphics_->pictureCache().entries(), static_cast<double>(graphics_->pictureCache().bytes()) / (1 << 20),
                graphics_->pictureCache().built(), graphics_->pictureCache().reused());
    std::fflush(stdout);
}
