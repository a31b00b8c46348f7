#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace {

using engine::Severity;

// A sink of text alone sees every line; a sink of severities sees each line's; a sink put back
// after a scope keeps its severities.
TEST(Log, SinksTakeTheTextAloneOrWithTheSeverity) {
    std::vector<std::pair<Severity, std::string>> levelled;
    engine::LogSink previous = engine::SetLogSink(
        [&](Severity s, std::string_view line) { levelled.emplace_back(s, std::string(line)); });
    {
        std::vector<std::string> text;
        engine::LogSink outer = engine::SetLogSink([&](std::string_view line) { text.emplace_back(line); });
        engine::Log("a");
        engine::LogWarning("b");
        engine::LogError("c");
        EXPECT_EQ(text, (std::vector<std::string>{"a", "b", "c"}));
        engine::SetLogSink(std::move(outer));
    }
    engine::Log("info");
    engine::LogWarning("warning");
    engine::Log(Severity::Error, "error");
    engine::SetLogSink(std::move(previous));
    EXPECT_EQ(levelled, (std::vector<std::pair<Severity, std::string>>{
                            {Severity::Info, "info"}, {Severity::Warning, "warning"}, {Severity::Error, "error"}}));
}

}  // namespace
