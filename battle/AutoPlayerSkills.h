#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Math.h"

class GameScene;
namespace engine {
class Engine;
}

// The automatic player's use of its skill cards: it bombs or strikes a crowded lane or a monster close
// to the house, reloads a spent cannon whose lane has monsters, shields a plant that is being eaten,
// rings one that is about to fall, and buffs a shooter of the most threatened lane. It only chooses;
// the player carries the card there through the pointer.
class AutoPlayerSkills {
  public:
    explicit AutoPlayerSkills(engine::Engine& engine) : engine_(engine) {}

    // Up to three owned skills, as positions in the skill catalogue, the most useful first.
    static std::vector<int> Owned(engine::Engine& engine);

    struct Move {
        int slot = -1;    // the HUD's skill card slot
        engine::Vec2 at;  // where to let go
    };
    // A skill worth using now, on a card that is ready; false when none is.
    bool Choose(GameScene& scene, Move& move);

    // A lane is crowded with this many monsters on the lawn; a monster this far left is close to the house.
    static constexpr int kCrowd = 3;
    static constexpr float kCloseToHouse = -1.5f;
    // Monsters right of this are not on the lawn yet.
    static constexpr float kLawnEnd = 4.4f;
    // A monster this near a plant in its lane is taken to be eating it.
    static constexpr float kEatingReach = 1.0f;
    // A lane holding this much monster health is worth a buff on its shooter.
    static constexpr long kBuffThreat = 800;
    static constexpr double kBuffLasts = 10;

  private:
    engine::Engine& engine_;
    std::map<uint64_t, double> buffedUntil_;  // by plant object serial
};
