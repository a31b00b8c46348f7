#include "lane/BattleLayers.h"

#include "lane/GameLayers.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/physics2d/Physics2D.h"

ENGINE_REGISTER_COMPONENT(BattleLayers)

namespace {
// Lets `layer` meet exactly the layers in `partners`.
void MeetOnly(engine::Physics2D& physics, int layer, std::initializer_list<int> partners) {
    for (int other = 0; other < engine::Layers::kCount; ++other) physics.SetLayerCollision(layer, other, false);
    for (int other : partners) physics.SetLayerCollision(layer, other, true);
}
}  // namespace

void BattleLayers::Apply(engine::Engine& engine) {
    const GameLayers& layers = GameLayers::Of(engine);
    const int plants = layers.plants, zombies = layers.zombies, bullet = layers.bullet, effect = layers.effect;
    // A content without these layers has had its line logged; its matrix stays as it is.
    if (plants < 0 || zombies < 0 || bullet < 0 || effect < 0) return;
    engine::Physics2D& physics = engine.physics();
    MeetOnly(physics, bullet, {zombies});
    MeetOnly(physics, effect, {plants});
    physics.SetLayerCollision(zombies, zombies, false);
    physics.SetLayerCollision(plants, plants, false);
}

void BattleLayers::Awake() { Apply(engine()); }
