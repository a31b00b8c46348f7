#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../RunCommand.h"
#include "../TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Loop {
    const char* scenario;  // in scripts/loop/
    // The scenes it walks through and the results on the way, in order.
    std::vector<std::string> road;
};

class LoopScenarios : public testing::TestWithParam<std::tuple<Loop, const char*>> {};

// scripts/loop_frames.py photographs these scenarios at fixed times: every press must come through and
// the road must be the one its frames are said to show, in each language.
TEST_P(LoopScenarios, WalkTheirRoadWithEveryPressComingThrough) {
    const auto& [loop, language] = GetParam();
    nlohmann::json scenario =
        nlohmann::json::parse(std::ifstream(fs::path(LANEHOLD_SOURCE_DIR) / "scripts" / "loop" / loop.scenario));
    scenario["language"] = language;
    TempDir dir;
    fs::path file = dir.path() / "loop.json";
    std::ofstream(file) << scenario.dump();
    CommandOutcome r = RunCommand(std::string("'") + LANEHOLD_BINARY + "' sim '" + file.string() + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::string> road;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json ev = nlohmann::json::parse(line);
        if (ev["ev"] == "refused") ADD_FAILURE() << line;
        if (ev["ev"] == "scene") road.push_back(ev["name"]);
        if (ev["ev"] == "victory" || ev["ev"] == "defeat") road.push_back(ev["ev"]);
    }
    EXPECT_EQ(road, loop.road);
}

INSTANTIATE_TEST_SUITE_P(
    , LoopScenarios,
    testing::Combine(
        testing::Values(Loop{"menus.json", {"StartScene", "MainScene", "LoadScene", "GameScene"}},
                        Loop{"victory.json", {"GameScene", "victory", "LoadScene", "GameScene"}},
                        Loop{"defeat.json",
                             {"GameScene", "defeat", "LoadScene", "GameScene", "defeat", "LoadHomeScene", "MainScene"}}),
        testing::Values("en", "zh")),
    [](const auto& info) {
        std::string name = std::get<0>(info.param).scenario;
        return name.substr(0, name.find('.')) + "_" + std::get<1>(info.param);
    });

}  // namespace
