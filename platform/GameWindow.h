#pragma once
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Graphics.h"
#include "platform/WorldRenderer.h"

// Options every graphical command shares.
struct WindowOptions {
    std::string title = "Lanehold";
    std::string icon = "lanehold.svg";  // in the content folder
    bool offscreen = false;   // no display: SDL's offscreen driver, else its dummy one
    bool software = false;    // SDL's software renderer
    std::string screenshot;   // save the frame at each of the `at` seconds as PNG, then stop
    std::vector<double> at;   // none: the first frame; several: each file named by ShotFile

    bool stats = false;       // frame time figures at exit, per phase
    double statsFrom = 0;     // seconds of game time before the frames the figures count
    double fixedDt = 0;       // seconds per frame; 0: real time (a screenshot run always uses 1/60)
    bool realTime = false;    // each fixed frame waits for its time on the clock, so sound keeps pace
    bool vsync = true;
};

// The window and its loop: a resizable window letterboxed to the logical 1280x720 canvas, F11 for
// fullscreen; each frame handles events, steps the engine, draws the world, then the overlays.
class GameWindow {
public:
    explicit GameWindow(WindowOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window for the engine's content; false (with a log line) when it cannot.
    bool Open(engine::Engine& engine);
    // Runs until the window closes or the game quits (0), or the last screenshot is taken (0, or 1 when
    // saving one failed).
    int Run(engine::Engine& engine);
    // Ends Run after the frame under way (the game's own quit).
    void RequestQuit() { quitRequested_ = true; }
    // The file of the screenshot at `at` seconds: `pattern` itself for a single one, else the pattern
    // with "-" and the seconds before its extension (shot.png at 2.5: shot-2.5.png).
    static std::string ShotFile(const std::string& pattern, double at, bool several);

    Graphics& graphics() { return *graphics_; }
    WorldRenderer& world() { return world_; }
    SDL_Window* window() const { return window_; }

    // Drawn after the world each frame, in order (the interface canvas goes here).
    std::vector<std::function<void(Graphics&)>> overlays;
    // Offered every event before the window's own handling; true consumes it. Pointer positions
    // are already in logical canvas pixels.
    std::vector<std::function<bool(const SDL_Event&)>> eventHandlers;
    // Called before each engine step with that frame's time, and after it with the exact time stepped.
    std::vector<std::function<void(float dt)>> beforeStep;
    std::vector<std::function<void(double dt)>> afterStep;
    // When set, each frame's time comes from here (a recorded session's), not from the clock or the
    // fixed frame time; screenshot times are then the sum of those frame times.
    std::function<double()> frameDt;

    // Draws one frame (world and overlays) without presenting it.
    void DrawFrame(engine::Engine& engine);
    // One frame as the loop runs it: the engine's step, the world, the interface, `beforePresent` (the
    // screenshot; timed in no phase), the present. Its phases go into the figures.
    void Frame(engine::Engine& engine, double dt, const std::function<void()>& beforePresent = {});
    // Mean milliseconds per phase of the frames since the last call (or the start).
    struct Phases {
        double update = 0, composite = 0, interface = 0, present = 0, frame = 0;
    };
    Phases TakePhases();
    // Writes what was drawn last as a PNG; false (and a log line) on failure.
    bool SaveScreenshot(const std::string& file);

private:
    // Milliseconds per counted frame in each phase; the screenshot's save is in none of them.
    struct Stats {
        std::vector<double> update, composite, interface, present, frame, copies, pixels;
    };
    void HandleEvent(const SDL_Event& e, bool& quit);
    void DrawInterface();
    // The window's icon from a picture file; a file that does not load leaves SDL's own (one log line).
    void SetIcon(const std::filesystem::path& file);
    void PrintStats() const;

    WindowOptions options_;
    bool quitRequested_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Graphics> graphics_;
    WorldRenderer world_;
    Stats stats_;
    double played_ = 0;  // seconds of game time the frames have stepped
};
