#pragma once
#include <CLI/CLI.hpp>

#include "platform/GameWindow.h"

// The options every window command takes: the window's own and --verbose.
struct WindowFlags {
    WindowOptions window;
    bool verbose = false;  // every log line on stderr, not only warnings and errors
};

// --offscreen, --software, --screenshot FILE --at SECONDS..., --stats, --fixed-dt, --verbose.
void AddWindowOptions(CLI::App& app, WindowFlags& flags);
