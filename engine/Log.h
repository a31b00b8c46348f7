#pragma once
#include <concepts>
#include <functional>
#include <string_view>
#include <utility>

namespace engine {

// How much a line matters to the person at the screen: information for the log file and the
// simulator; a warning when something was skipped or worked around; an error when what was asked for
// did not happen.
enum class Severity { Info, Warning, Error };

const char* SeverityName(Severity severity);

// Where the plain UTF-8 log lines go. A sink takes (Severity, line) or just the line: most sinks
// (the simulator's, the tests') only want the text. The default sink writes every line to stderr.
// The sink belongs to the thread that sets it: a line logged on another thread goes to that thread's.
class LogSink {
public:
    LogSink() = default;
    template <class F>
        requires std::invocable<F&, Severity, std::string_view>
    LogSink(F f) : write_(std::move(f)) {}
    template <class F>
        requires(std::invocable<F&, std::string_view> && !std::invocable<F&, Severity, std::string_view>)
    LogSink(F f) : write_([f = std::move(f)](Severity, std::string_view line) mutable { f(line); }) {}

    explicit operator bool() const { return static_cast<bool>(write_); }
    void operator()(Severity severity, std::string_view line) const { write_(severity, line); }

private:
    std::function<void(Severity, std::string_view)> write_;
};

void Log(std::string_view line);  // Severity::Info
void Log(Severity severity, std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
// Sets the calling thread's sink; returns the previous one so a scope can restore it.
LogSink SetLogSink(LogSink sink);

}  // namespace engine
