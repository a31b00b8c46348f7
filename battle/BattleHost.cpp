#include "battle/BattleHost.h"

#include "battle/GameScene.h"
#include "engine/Object.h"

GameScene* BattleHost::Core() const { return gameObject().GetComponent<GameScene>(); }
