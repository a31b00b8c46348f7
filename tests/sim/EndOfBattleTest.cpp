#include <gtest/gtest.h>

#include "SimHarness.h"

namespace {

using nlohmann::json;

TEST(EndOfBattle, EveryMonsterReachingTheEndLosesAgainAndVictoryBecomesImpossible) {
    SimHarness h;
    h.SetLevel(1, 1, {{1, 0.5f}, {1, 2}});  // two sprinters in the middle lane
    json s = {{"level", 1},
              {"actions", {{{"at", 0}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}}}}, {{"at", 45}, {"dump", true}}}},
              {"until", {{"time", 60}}}};
    auto lines = h.Run(s);
    auto defeats = SimHarness::Only(lines, "defeat");
    ASSERT_EQ(defeats.size(), 2u);
    EXPECT_GT(defeats[1]["t"].get<double>() - defeats[0]["t"].get<double>(), 1.9);
    EXPECT_EQ(SimHarness::Logs(lines, "游戏失败").size(), 2u);
    EXPECT_EQ(SimHarness::Logs(lines, "LostPanel shown").size(), 2u);
    EXPECT_TRUE(SimHarness::Only(lines, "removed").empty());
    EXPECT_TRUE(SimHarness::Only(lines, "victory").empty());
    auto state = SimHarness::Only(lines, "state");
    ASSERT_EQ(state.size(), 1u);
    EXPECT_EQ(state[0]["monterCount"], 2);  // the fallen are never counted down
    EXPECT_EQ(state[0]["monsters"], json::array());
}

TEST(EndOfBattle, ByDefaultTheRunEndsAtTheFirstDefeat) {
    SimHarness h;
    auto lines = h.Run({{"actions", {{{"at", 0}, {"spawn", {{"monster", 1}, {"row", 4}}}}}}});
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2]["ev"], "defeat");
    EXPECT_EQ(lines.back()["reason"], "defeat");
}

}  // namespace
