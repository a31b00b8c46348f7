#pragma once
#include <CLI/CLI.hpp>

#include "platform/GameWindow.h"

// The options every graphical command takes: --offscreen, --software, --screenshot FILE --at SECONDS,
// --stats, --fixed-dt.
void AddWindowOptions(CLI::App& app, WindowOptions& options);
