#pragma once

class BrawnManager;

// The coins a victory pays: 50 + 10 x the level id, and 50 more on the level's first win, so that the
// first victory (110) already buys one skill item (100) and the first wins of the first three levels pay 360.
struct VictoryReward {
    static constexpr int kBase = 50;
    static constexpr int kPerLevel = 10;
    static constexpr int kFirstWin = 50;

    static int Coins(int levelId, bool firstWin);
    // A win of `levelId` is its first when it is the highest unlocked level: that win unlocks the next.
    // Decide before the victory unlocks one.
    static bool IsFirstWin(BrawnManager& profile, int levelId);
};
