#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

class GameScene;

// What one scene flow puts around the battle core: which level is played, what opens before the
// battle, the opening timeline, how the sun counter is shown and what victory and defeat show. A host
// is a component on the object that carries GameScene; the scene file picks the flow by the host it
// puts there. The core calls these, each at the moment written beside it, and keeps the board, the
// spawner, the sky sun, the sun counter and the count of monsters to itself.
class BattleHost : public engine::Component {
public:
    // From the core's Awake, possibly before this host's own: the index of the level to play in the
    // level catalogue. An index the catalogue lacks plays level 1.
    virtual int LevelToPlay() = 0;
    // From the core's Awake, once the board is set up: open the choice of plants and skills.
    virtual void OpenSelection() = 0;
    // The core's first frame. `started`: the battle began before it (the simulator, the start key).
    virtual void FirstFrame(bool /*started*/) {}
    // After StartGame has filled the card slots: the opening, run on this host. It ends by calling
    // core.BeginFight() when the monsters are due to come.
    virtual engine::Routine Opening() = 0;
    // After every change of the sun counter: `change` > 0 added, < 0 paid.
    virtual void ShowSun(int sunNumber, int change) = 0;
    // When the last counted monster has been removed. Tell BattleEvents Victory() at the moment the
    // player sees it.
    virtual void Victory() = 0;
    // Each time a monster reaches the players' end of a lane. Tell BattleEvents Defeat() at the moment
    // the player sees it.
    virtual void Defeat() = 0;
    // The automatic player's lineup, while the battle has not started: the core starts with it. A host
    // whose flow chooses in a dialog of its own chooses there instead.
    virtual void Choose(std::vector<int> plants, std::vector<int> skills);

protected:
    // The core this host serves; null when the object carries none.
    GameScene* Core() const;
};
