/*
 * Starts the battle with a given lineup through the GameScene beside it.
 */
#include "battle/BattleHost.h"

#include "battle/GameScene.h"
#include "engine/Object.h"

GameScene* BattleHost::Core() const { return gameObject().GetComponent<GameScene>(); }

void BattleHost::Choose(std::vector<int> plants, std::vector<int> skills) {
    // Without a core both lists are dropped silently.
    if (GameScene* core = Core()) core->StartGame(std::move(plants), std::move(skills));
}
