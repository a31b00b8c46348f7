/*
 * Declares the window's command line options on a CLI app, and supplies the range check that the
 * timed ones share. Each option is bound to a field of the caller's WindowFlags, which CLI11 fills
 * while parsing, so the flags must live at least until the parse is done.
 */
#include "app/window/WindowFlags.h"

#include <sstream>

#include "sim/Scenario.h"

namespace {

// A stream drops trailing zeros: 60.0 reads as "60", where std::to_string would give "60.000000".
std::string Shown(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

// A non-empty zeroMeans lets 0 through beside the range and says what it stands for. With lo 0.5,
// hi 2, unit "seconds" and zeroMeans "real time", the range reads "0 (real time) or 0.5 to 2
// seconds": 0 passes, 0.25 does not.
CLI::Validator NumberIn(double lo, double hi, const std::string& unit, const std::string& zeroMeans) {
    std::string range = Shown(lo) + " to " + Shown(hi) + (unit.empty() ? "" : " " + unit);
    if (!zeroMeans.empty()) range = "0 (" + zeroMeans + ") or " + range;
    bool zero = !zeroMeans.empty();
    return CLI::Validator(
        [lo, hi, range, zero](std::string& text) -> std::string {
            double v = 0;
            if (!CLI::detail::lexical_cast(text, v)) return "expected a number, found " + text;
            // The range test is negated so that NaN, for which both comparisons are false, is
            // refused too.
            if (!(v >= lo && v <= hi) && !(zero && v == 0)) return "must be " + range + ", found " + text;
            return {};
        },
        "NUMBER in " + range);
}

void AddWindowOptions(CLI::App& app, WindowFlags& flags) {
    WindowOptions& o = flags.window;
    app.add_flag("--offscreen", o.offscreen, "Draw without a display (SDL's offscreen or dummy video driver)");
    app.add_flag("--software", o.software, "Use SDL's software renderer");
    CLI::Option* screenshot =
        app.add_option("--screenshot", o.screenshot,
                       "Save the frame at --at seconds of game time as PNG, then exit; with several --at times, "
                       "one file each: F-SECONDS.png");
    // Without a screenshot nothing would happen at that time: the window would simply stay open.
    app.add_option("--at", o.at,
                   "Seconds of game time before the screenshot (fixed 1/60 s frames); repeat for several")
        ->check(NumberIn(0, kSimTimeLimit, "seconds"))
        ->needs(screenshot);
    CLI::Option* stats = app.add_flag("--stats", o.stats,
                                      "Print frame time figures at exit: per frame, the update, the world's composite, the "
                                      "interface and the present (a screenshot's save is in none of them)");
    // Given without --stats, this makes the parse fail.
    app.add_option("--stats-from", o.statsFrom, "Seconds of game time before the frames --stats counts (default: all)")
        ->check(NumberIn(0, kSimTimeLimit, "seconds"))
        ->needs(stats);
    app.add_option("--fixed-dt", o.fixedDt, "Seconds of game time per frame instead of real time")
        ->check(NumberIn(kSimMinDt, kSimMaxDt, "seconds", "real time"));
    app.add_flag("--real-time", o.realTime,
                 "Hold each fixed frame (--fixed-dt, a screenshot run, a scenario) to its time on the clock, so "
                 "that what the sound device plays keeps pace with the game");
    app.add_flag("--verbose", flags.verbose, "Show every log line on stderr, not only warnings and errors");
}
