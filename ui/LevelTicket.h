#pragma once

namespace engine {
class Engine;
}

// What starting a battle costs and which level comes next: one energy point per battle (an empty
// energy bar opens the energy panel instead), and level ids that wrap from the last back to the first.
struct LevelTicket {
    // Energy 0 or less: shows the energy panel and returns false, changing nothing. Otherwise stores
    // energy - 1 and returns true.
    static bool Pay(engine::Engine& engine);
    // tempLevelId := the next level, 1 after the last.
    static void Advance(engine::Engine& engine);
};
