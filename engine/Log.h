#pragma once
#include <functional>
#include <string_view>

namespace engine {

// Plain UTF-8 log lines. The default sink writes to stderr; the simulator and tests install their own.
using LogSink = std::function<void(std::string_view line)>;

void Log(std::string_view line);
// Returns the previous sink so a scope can restore it.
LogSink SetLogSink(LogSink sink);

}  // namespace engine
