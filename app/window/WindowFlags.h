#pragma once
#include <CLI/CLI.hpp>

#include "platform/GameWindow.h"

// The options every window command takes: the window's own and --verbose.
struct WindowFlags {
    WindowOptions window;
    bool verbose = false;  // every log line on stderr, not only warnings and errors
};

// --offscreen, --software, --screenshot FILE --at SECONDS..., --stats, --fixed-dt, --verbose. --at and
// --fixed-dt take the simulator's ranges, so every run ends: 0 to kSimTimeLimit seconds, and 0 (real
// time) or kSimMinDt to kSimMaxDt seconds per frame.
void AddWindowOptions(CLI::App& app, WindowFlags& flags);
// A number from `lo` to `hi` (NaN and the infinities are neither), or 0 too when `zeroMeans` says what
// 0 stands for; the error states the range.
CLI::Validator NumberIn(double lo, double hi, const std::string& unit, const std::string& zeroMeans = "");
