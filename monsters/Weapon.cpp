/*
 * Turns a weapon's touch into damage: a trigger entry that passes the layer and row tests spawns a
 * hit object, which is given the weapon's row and damage. CreateHitIE makes the same hit after a
 * delay, with no touch needed.
 */
#include "monsters/Weapon.h"

#include "lane/BaseOder.h"
#include "lane/GameLayers.h"
#include "lane/Messages.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "projectiles/MonterAttack.h"

ENGINE_REGISTER_COMPONENT(Weapon)

void Weapon::Fields(engine::FieldVisitor& v) {
    v("EffectHit", EffectHit)("EffectHitPositon", EffectHitPositon)("effetTime", effetTime)("baseDamage", baseDamage)(
        "damage", damage);
}

int Weapon::OwnRow() const {
    auto* oder = gameObject().GetComponent<BaseOder>();
    // A weapon without a BaseOder on its own object strikes as row 0.
    return oder ? oder->row : 0;
}

void Weapon::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& plant = other.gameObject();
    if (plant.layer != GameLayers::Of(engine()).plants) return;
    auto* oder = plant.GetComponent<BaseOder>();
    // A weapon in row 2 that swings through a plant of row 3 leaves it alone, as it does a plant
    // with no row.
    if (!oder || oder->row != OwnRow()) return;
    CreateHit();
}

void Weapon::CreateHit() {
    engine::Vec3 at = EffectHitPositon ? EffectHitPositon->transform.position() : transform().position();
    engine::Object* hit = engine().Instantiate(EffectHit, at);
    if (!hit) return;
    hit->SendMessage(Messages::kSetRowOder, OwnRow());
    // The hit takes the damage of this moment; later changes to the weapon do not reach it.
    if (auto* attack = hit->GetComponent<MonterAttack>()) attack->damage = damage;
    else engine::ComponentNeeds::CheckMade(*this, "EffectHit", *hit);
    hit->transform.SetPosition(at);
}

engine::Routine Weapon::CreateHitIE(float delay) {
    co_await engine::Wait(delay);
    CreateHit();
}

void Weapon::StateNeeds(engine::ComponentNeeds& needs) const {
    needs.Needs("EffectHit", EffectHit, {"MonterAttack"}, "a weapon's hit");
}
