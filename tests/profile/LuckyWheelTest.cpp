/*
 * Checks the prize table and the geometry of a spin: Draw picks a segment and a turn count, and
 * its rotation must bring the wheel from the given starting angle to that segment's resting angle.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "profile/LuckyWheel.h"

namespace {

TEST(LuckyWheel, EachSegmentPaysItsPrize) {
    struct Case {
        // Odd segments pay coins, even ones brawns, and ids outside 1 to 8 pay nothing.
        int dwId, coins, brawns;
    } cases[] = {{1, 100, 0}, {2, 0, 1}, {3, 200, 0}, {4, 0, 2}, {5, 300, 0},
                 {6, 0, 3},   {7, 400, 0}, {8, 0, 4}, {0, 0, 0}, {9, 0, 0}};
    for (const Case& c : cases) {
        LuckyWheel::Reward r = LuckyWheel::SegmentReward(c.dwId);
        EXPECT_EQ(r.coins, c.coins) << c.dwId;
        EXPECT_EQ(r.brawns, c.brawns) << c.dwId;
    }
}

TEST(LuckyWheel, ASpinTurnsClockwiseSeveralTimesAndRestsOnItsSegmentFromAnyStart) {
    engine::Random random(11);
    std::set<int> drawn, turns;
    for (float z0 : {0.0f, 45.0f, 137.5f, 315.0f, 359.0f}) {
        for (int i = 0; i < 60; ++i) {
            LuckyWheel::Spin s = LuckyWheel::Draw(random, z0);
            drawn.insert(s.dwId);
            turns.insert(s.turns);
            EXPECT_LE(s.degrees, -4 * 360.0f) << z0;  // clockwise through at least four turns
            // From 45, a rotation of -1575 ends at -1530, which normalizes to 270, where segment 7
            // rests.
            EXPECT_NEAR(LuckyWheel::Normalized(z0 + s.degrees), LuckyWheel::RestingAngle(s.dwId), 1e-3) << z0;
        }
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));  // never segment 8
    EXPECT_EQ(turns, (std::set<int>{4, 5}));
    EXPECT_FLOAT_EQ(LuckyWheel::RestingAngle(1), 0);
    EXPECT_FLOAT_EQ(LuckyWheel::RestingAngle(7), 270);
}

}  // namespace
