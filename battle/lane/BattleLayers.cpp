/*
 * Sets which physics layers collide in battle, applied when the component wakes.
 */
#include "battle/lane/BattleLayers.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/physics2d/Physics2D.h"

LANEHOLD_REGISTER_COMPONENT(BattleLayers)

namespace {
// Lets `layer` meet exactly the layers in `partners`.
void MeetOnly(engine::Physics2D& physics, int layer, std::initializer_list<int> partners) {
    // Clearing comes first: done after the partners are allowed, it would wipe them out again.
    for (int other = 0; other < engine::Layers::kCount; ++other) physics.SetLayerCollision(layer, other, false);
    for (int other : partners) physics.SetLayerCollision(layer, other, true);
}
}  // namespace

void BattleLayers::Apply(engine::Physics2D& physics) {
    using engine::Layers::NameToLayer;
    const int plants = NameToLayer("Plants"), zombies = NameToLayer("Zombies");
    const int bullet = NameToLayer("Bullet"), effect = NameToLayer("Effect");
    // Bullets therefore pass through plants, effects and each other.
    MeetOnly(physics, bullet, {zombies});
    MeetOnly(physics, effect, {plants});
    // Only same-kind pairs are switched off here; whether plants meet zombies stays as it was.
    physics.SetLayerCollision(zombies, zombies, false);
    physics.SetLayerCollision(plants, plants, false);
}

void BattleLayers::Awake() { Apply(engine().physics()); }
