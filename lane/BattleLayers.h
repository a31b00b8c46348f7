#pragma once
#include "engine/Component.h"

namespace engine {
class Engine;
}

// Who can hit whom, as one layer collision matrix that the battle scene applies when it loads:
//   "Bullet" (plant projectiles, their carriers and muzzle effects) meets only "Zombies";
//   "Effect" (monster hit objects, enemy projectiles and their carriers) meets only "Plants";
//   monsters never meet monsters and plants never meet plants. Monsters and plants do meet: a boss's
//   weapon parts strike the plants they touch.
class BattleLayers : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(BattleLayers)
    static void Apply(engine::Engine& engine);
    void Awake() override;
};
