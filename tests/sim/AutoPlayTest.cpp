#include <gtest/gtest.h>

#include <set>

#include "SimHarness.h"

namespace {

// The automatic player through the simulator: it starts the battle with its own lineup, collects suns
// and drags cards with the pointer, and wins the levels a careful player wins.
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

INSTANTIATE_TEST_SUITE_P(, AutoPlay, testing::Values(1, 5));

}  // namespace
