#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
// Each thread has its own sink, so that battles run side by side on threads each hear only their own
// lines.
LogSink& Sink() {
    thread_local LogSink sink = [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    };
    return sink;
}
}  // namespace

const char* SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Info: return "info";
    case Severity::Warning: return "warning";
    case Severity::Error: return "error";
    }
    return "info";
}

void Log(std::string_view line) { Log(Severity::Info, line); }

void Log(Severity severity, std::string_view line) {
    // An empty sink drops the line; calling an empty std::function would throw.
    if (Sink()) Sink()(severity, line);
}

void LogWarning(std::string_view line) { Log(Severity::Warning, line); }

void LogError(std::string_view line) { Log(Severity::Error, line); }

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace engine
