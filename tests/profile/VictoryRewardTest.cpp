/*
 * Checks the coins for a win against the unlocked level: a win counts as first when its level is
 * at or above the unlocked one.
 */
#include "profile/VictoryReward.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/MemoryPrefs.h"
#include "profile/BrawnManager.h"

namespace {

TEST(VictoryReward, PaysByLevelAndMoreForTheWinThatUnlocksTheNext) {
    // Declared before world, so it outlives the engine that points to it.
    engine::MemoryPrefs prefs;
    engine::Engine world{{std::filesystem::temp_directory_path()}};
    world.prefs = &prefs;
    BrawnManager& profile = BrawnManager::Instance(world);
    struct Case {
        int level, unlocked;
        bool first;
        int coins;
    } cases[] = {{1, 1, true, 110}, {1, 2, false, 60}, {3, 3, true, 130}, {2, 5, false, 70},
                 {10, 10, true, 200}, {10, 11, false, 150}, {4, 3, true, 140}};
    for (const Case& c : cases) {
        profile.Levels(c.unlocked);
        bool first = VictoryReward::IsFirstWin(profile, c.level);
        EXPECT_EQ(first, c.first) << "level " << c.level << " of " << c.unlocked;
        // Ten coins a level plus 50, or plus 100 for a first win: level 3 pays 130 the first time.
        EXPECT_EQ(VictoryReward::Coins(c.level, first), c.coins) << "level " << c.level << " of " << c.unlocked;
    }
}

}  // namespace
