/*
 * Hurts a plant when it enters the trigger, provided hasTakenDame is set, the object is on the
 * Plants layer and the row rule allows it.
 */
#include "monsters/MonterAttack.h"

#include "engine/ComponentRegistry.h"
#include "engine/Layers.h"
#include "engine/Object.h"
#include "engine/physics2d/Collider2D.h"
#include "plants/HealPlants.h"

LANEHOLD_REGISTER_COMPONENT(MonterAttack)

void MonterAttack::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& plant = other.gameObject();
    static const int kPlants = engine::Layers::NameToLayer("Plants");
    if (!hasTakenDame || plant.layer != kPlants || !RowRuleAllows(plant)) return;
    if (auto* health = plant.GetComponent<HealPlants>()) health->TakenDamage(damage);
}
