/*
 * Turns a trigger entry into a strike on a plant's health once the carrier's flag, the plant layer
 * and the row rule all let it through.
 */
#include "projectiles/MonterAttack.h"

#include "lane/GameLayers.h"
#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/physics2d/Collider2D.h"
#include "projectiles/DamageTaker.h"

ENGINE_REGISTER_COMPONENT(MonterAttack)

void MonterAttack::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& plant = other.gameObject();
    // The layer is tested first, so the row rule is asked only about plants.
    if (!hasTakenDame || plant.layer != GameLayers::Of(engine()).plants || !RowRuleAllows(plant)) return;
    // The plant's HealPlants.
    DamageTaker::Strike(plant, {DamageTaker::Kind::PlantHealth}, damage);
}
