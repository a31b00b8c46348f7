#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Log.h"
#include "engine/LogFile.h"

// Where the log lines go while a window runs: every line, with its local time and severity, to
// lanehold.log in the data folder (the profile's), and on stderr only warnings and errors, or every
// line when verbose. Restores the previous sink when it goes.
class WindowLog {
public:
    // A battle writes about 4 kB, so one file holds a few hundred; the one before stays as lanehold.log.1.
    static constexpr std::uintmax_t kCapBytes = 1 << 20;
    static constexpr const char* kFileName = "lanehold.log";

    WindowLog(std::string_view command, bool verbose);
    ~WindowLog();
    WindowLog(const WindowLog&) = delete;
    WindowLog& operator=(const WindowLog&) = delete;

private:
    std::unique_ptr<engine::LogFile> file_;
    engine::LogSink previous_;
};
