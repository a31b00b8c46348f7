#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
LogSink& Sink() {
    static LogSink sink = [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    };
    return sink;
}
}  // namespace

void Log(std::string_view line) {
    if (Sink()) Sink()(line);
}

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace engine
