#pragma once
#include <vector>

#include "battle/AutoPlayerSkills.h"
#include "battle/PlayerPointer.h"
#include "engine/Object.h"

class GameScene;
namespace engine {
class Engine;
}

// A player that plays a battle by itself through the same pointer a person uses: it sweeps the suns,
// and drags cards onto the board: sun plants first (one per open lane, at the house end), then a
// shooter in every lane (the threatened lanes before the others), a defensive plant in front of the
// shooters of each threatened lane, and more shooters where the monsters are many. It takes the skills
// it owns into the battle and uses them (AutoPlayerSkills). Once a frame before
// the engine steps (the window, the simulator), Tick looks and acts; a card is let go one frame after it
// was carried over its cell, so that the drag figure's trigger has found the cell.
class AutoPlayer {
public:
    explicit AutoPlayer(engine::Engine& engine);

    // The plants it plays with, as positions in the plant catalogue: a sun plant, three shooters and a
    // defensive plant, when the catalogue has them; the catalogue's first five otherwise.
    static std::vector<int> Lineup(engine::Engine& engine);

    void Tick();

    // What a card does on the board.
    enum class Role { Sun, Shooter, Wall };

    static constexpr double kMoveEvery = 0.8;   // seconds of game time between two plantings
    static constexpr double kSweepEvery = 0.4;  // between two sweeps over the suns
    static constexpr double kSkillEvery = 0.5;  // between two looks at the skill cards

private:
    // Presses OK on a message panel that is up; true when it did.
    bool DismissMessage();
    static constexpr double kReadFor = 1.0;     // a message is read this long before its OK is pressed
    engine::ObjRef dismissed_;  // the message panel last pressed
    engine::ObjRef reading_;    // the message panel being read, since readSince_
    double readSince_ = 0;
    struct Move {
        int slot = -1;
        int row = 0, col = 0;
    };
    bool Choose(GameScene& scene, Move& move);
    void LearnRoles(GameScene& scene);

    engine::Engine& engine_;
    PlayerPointer pointer_;
    AutoPlayerSkills skills_;
    std::vector<Role> roles_;  // per card slot
    std::vector<int> prices_;
    bool carrying_ = false;
    engine::Vec2 carryTo_;
    double nextMove_ = 0, nextSweep_ = 0, nextSkill_ = 0;
};
