#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SimHarness.h"

namespace {

// The automatic player through the simulator: it starts the battle with its own lineup, collects suns
// and drags cards with the pointer, and wins every level, the boss levels too: content that makes one
// unwinnable for it fails here.
class AutoPlay : public testing::TestWithParam<int> {};

TEST_P(AutoPlay, WinsPayingForEveryPlantAndPlaysAllFiveCards) {
    SimHarness h;
    auto lines = h.Run({{"level", GetParam()}, {"autoplay", true}});
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["reason"], "victory");
    auto planted = SimHarness::Only(lines, "planted");
    ASSERT_FALSE(planted.empty());
    std::set<int> kinds;
    for (auto& p : planted) kinds.insert(p["plant"].get<int>());
    // Level 1 is over before its one lane needs walls and more fire.
    if (GetParam() > 1) {
        EXPECT_EQ(kinds.size(), 5u);
    }
    EXPECT_FALSE(SimHarness::Only(lines, "sunCollected").empty());
    // Every plant was paid: the counter fell at each planting, and never below 0.
    int drops = 0, last = 300;
    for (auto& l : SimHarness::Only(lines, "sun")) {
        int v = l["value"].get<int>();
        EXPECT_GE(v, 0);
        if (v < last) ++drops;
        last = v;
    }
    EXPECT_EQ(drops, static_cast<int>(planted.size()));
}

INSTANTIATE_TEST_SUITE_P(, AutoPlay, testing::Range(1, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

std::multiset<int> SkillsUsed(const std::vector<nlohmann::json>& lines) {
    std::multiset<int> used;
    for (auto& l : SimHarness::Only(lines, "skillUsed")) used.insert(l["skill"].get<int>());
    return used;
}

// Given skills, it takes them into the battle, bombs the crowds, shields the plants being eaten and
// still wins; it never drags a card that cannot be used.
TEST(AutoPlaySkills, TakesItsOwnedSkillsAndUsesThemOnTheRightTargets) {
    SimHarness h;
    auto lines = h.Run({{"level", 10}, {"autoplay", true}, {"prefs", {{"RunItemSkill5", 5}, {"RunItemSkill0", 5}}}});
    EXPECT_EQ(lines.back()["reason"], "victory");
    EXPECT_EQ(SimHarness::Logs(lines, "GamePanel skills [5,0]").size(), 1u);
    std::multiset<int> used = SkillsUsed(lines);
    EXPECT_GT(used.count(5), 0u);
    EXPECT_GT(used.count(0), 0u);
    EXPECT_TRUE(SimHarness::Only(lines, "refused").empty());
}

TEST(AutoPlaySkills, ReloadsASpentCannonWhoseLaneStillHasMonsters) {
    SimHarness h;
    nlohmann::json actions = {{{"at", 0}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}, {"skills", {2}}}}}};
    for (double at : {1.0, 1.0, 3.0}) actions.push_back({{"at", at}, {"spawn", {{"monster", 2}, {"row", 2}}}});
    auto lines = h.Run({{"level", 1}, {"autoplay", true}, {"prefs", {{"RunItemSkill2", 1}}}, {"actions", actions}});
    auto fired = SimHarness::Only(lines, "cannonFired");
    auto used = SimHarness::Only(lines, "skillUsed");
    ASSERT_EQ(used.size(), 1u);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_LT(fired[0]["t"].get<double>(), used[0]["t"].get<double>());
    EXPECT_GT(fired[1]["t"].get<double>(), used[0]["t"].get<double>());
}

TEST(AutoPlaySkills, WithoutOwnedSkillsItStartsWithNone) {
    SimHarness h;
    auto lines = h.Run({{"level", 1}, {"autoplay", true}});
    EXPECT_EQ(SimHarness::Logs(lines, "GamePanel skills []").size(), 1u);
    EXPECT_TRUE(SkillsUsed(lines).empty());
}

// The automatic player starts its battle at once: the hint about choosing plants would stand over a
// battle nobody chose for, so it never shows.
TEST(AutoPlayMessage, ABattleStartedAtOnceOpensWithoutTheSelectionHint) {
    SimHarness h;
    auto lines = h.Run({{"level", 4}, {"autoplay", true}, {"until", {{"time", 16}}}});
    for (auto& l : SimHarness::Only(lines, "panel")) EXPECT_NE(l["name"], "MsgPanel") << l;
    EXPECT_FALSE(SimHarness::Only(lines, "planted").empty());
}

}  // namespace
