#pragma once

namespace engine {
class Engine;
}

// The player profile, created at first use and kept as long as the engine that runs the game. So far it
// holds the level the next battle plays; the stored counters (coins, energy, unlocked levels) join it
// with the menus.
class BrawnManager {
public:
    // The profile of the game `engine` runs.
    static BrawnManager& Instance(engine::Engine& engine);

    // Highest level id; level ids run 1..MaxLevel.
    static constexpr int MaxLevel = 10;

    // Id (1-based) of the level the next battle plays. Memory only, never stored.
    int tempLevelId = 1;
};
