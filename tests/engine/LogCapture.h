#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"

namespace enginetest {

// Collects log lines for the life of the scope, then restores the previous sink.
class LogCapture {
  public:
    LogCapture() : previous_(engine::SetLogSink([this](std::string_view l) { lines.emplace_back(l); })) {}
    ~LogCapture() { engine::SetLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines;

  private:
    engine::LogSink previous_;
};

}  // namespace enginetest
