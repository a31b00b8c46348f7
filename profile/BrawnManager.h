#pragma once

// The player profile, created at first use and kept for the process. So far it holds the level the
// next battle plays; the stored counters (coins, energy, unlocked levels) join it with the menus.
class BrawnManager {
public:
    static BrawnManager& Instance();

    // Highest level id; level ids run 1..MaxLevel.
    static constexpr int MaxLevel = 10;

    // Id (1-based) of the level the next battle plays. Memory only, never stored.
    int tempLevelId = 1;

private:
    BrawnManager() = default;
};
