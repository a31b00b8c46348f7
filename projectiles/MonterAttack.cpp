#include "projectiles/MonterAttack.h"

#include "engine/ComponentRegistry.h"
#include "engine/Layers.h"
#include "engine/Object.h"
#include "engine/physics2d/Collider2D.h"
#include "projectiles/DamageTaker.h"

LANEHOLD_REGISTER_COMPONENT(MonterAttack)

void MonterAttack::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& plant = other.gameObject();
    static const int kPlants = engine::Layers::NameToLayer("Plants");
    if (!hasTakenDame || plant.layer != kPlants || !RowRuleAllows(plant)) return;
    // The plant's HealPlants.
    if (DamageTaker* health = DamageTaker::Find(plant, DamageTaker::Kind::PlantHealth)) health->TakeStrike(damage);
}
