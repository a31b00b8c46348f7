#include <gtest/gtest.h>

#include "SimHarness.h"

namespace {

using nlohmann::json;

TEST(EndOfBattle, EveryMonsterReachingTheEndLosesAgainAndTheBattleGoesOnBehindThePanel) {
    SimHarness h;
    h.SetLevel(1, 1, {{1, 200}});  // one counted monster, due long after the defeat
    // Two brutes side by side: the lane's cannon cannot stop them.
    json s = {{"level", 1},
              {"actions", {{{"at", 0}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}}}},
                           {{"at", 0}, {"spawn", {{"monster", 2}, {"row", 2}}}},
                           {{"at", 0}, {"spawn", {{"monster", 2}, {"row", 2}}}},
                           {{"at", 100}, {"dump", true}}}},
              {"until", {{"time", 110}}}};
    auto lines = h.Run(s);
    auto defeats = SimHarness::Only(lines, "defeat");
    ASSERT_EQ(defeats.size(), 2u);  // side by side, they enter in the same frame
    EXPECT_EQ(defeats[0]["t"], defeats[1]["t"]);
    EXPECT_EQ(SimHarness::Logs(lines, "游戏失败").size(), 2u);
    EXPECT_EQ(SimHarness::Logs(lines, "LostPanel shown").size(), 2u);
    int lostShown = 0;
    for (auto& p : SimHarness::Only(lines, "panel"))
        if (p["name"] == "LostPanel" && p["shown"] == true) ++lostShown;
    EXPECT_EQ(lostShown, 2);
    EXPECT_TRUE(SimHarness::Only(lines, "removed").empty());
    EXPECT_TRUE(SimHarness::Only(lines, "spawn").size() == 2u);  // the level's entry never comes
    auto state = SimHarness::Only(lines, "state");
    ASSERT_EQ(state.size(), 1u);
    EXPECT_EQ(state[0]["timeScale"], 1);
    EXPECT_EQ(state[0]["monterCount"], 1);  // the fallen are never counted down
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
