#include "app/window/WindowFlags.h"

void AddWindowOptions(CLI::App& app, WindowOptions& o) {
    app.add_flag("--offscreen", o.offscreen, "Draw without a display (SDL's offscreen or dummy video driver)");
    app.add_flag("--software", o.software, "Use SDL's software renderer");
    app.add_option("--screenshot", o.screenshot, "Save the frame at --at seconds of game time as PNG, then exit");
    app.add_option("--at", o.at, "Seconds of game time before the screenshot (fixed 1/60 s frames)")->check(CLI::NonNegativeNumber);
    app.add_flag("--stats", o.stats, "Print frame time figures at exit");
    app.add_option("--fixed-dt", o.fixedDt, "Seconds of game time per frame instead of real time")->check(CLI::NonNegativeNumber);
}
