#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "sim/SimRunner.h"

namespace {

// The shipped levels against the shipped plants and monsters, with the build orders of
// `lanehold balance` kept as scenarios: the first level forgives a hurried player, the last one
// needs a full defence.
std::string Outcome(const std::string& name) {
    std::filesystem::path src(LANEHOLD_SOURCE_DIR);
    std::ostringstream out, err;
    int rc = RunScenarioFile((src / "tests/scenarios" / name).string(), src / "content", out, err);
    EXPECT_EQ(rc, 0) << err.str();
    std::string text = out.str();
    auto last = text.rfind("\"reason\":\"");
    return last == std::string::npos ? "" : text.substr(last + 10, text.find('"', last + 10) - last - 10);
}

TEST(Balance, AHurriedLineupWinsTheFirstLevel) { EXPECT_EQ(Outcome("level01_weak.json"), "victory"); }
TEST(Balance, AFullDefenceWinsTheLastLevel) { EXPECT_EQ(Outcome("level10_sensible.json"), "victory"); }
TEST(Balance, AThinDefenceLosesTheLastLevel) { EXPECT_EQ(Outcome("level10_modest.json"), "defeat"); }

}  // namespace
