/*
 * Works out a victory's pay and compares the level with the profile's current progress.
 */
#include "profile/VictoryReward.h"

#include "profile/BrawnManager.h"

int VictoryReward::Coins(int levelId, bool firstWin) {
    // Level 3 pays 130 the first time and 80 on a replay.
    return kBase + kPerLevel * levelId + (firstWin ? kFirstWin : 0);
}

bool VictoryReward::IsFirstWin(BrawnManager& profile, int levelId) { return levelId >= profile.Levels(); }
