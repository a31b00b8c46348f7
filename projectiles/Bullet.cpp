/*
 * Ends the projectile at a plant of its own row and hands its row and damage to the carrier left
 * there. The trigger handler does the filtering; CreateExplo, once called, applies no test of its
 * own.
 */
#include "projectiles/Bullet.h"

#include "lane/GameLayers.h"
#include "lane/BaseOder.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "projectiles/MonterAttack.h"

ENGINE_REGISTER_COMPONENT(Bullet)

void Bullet::Fields(engine::FieldVisitor& v) { v("ExploEffect", ExploEffect)("damage", damage); }

int Bullet::OwnRow() const {
    auto* attack = gameObject().GetComponent<MonterAttack>();
    // Without a MonterAttack the projectile counts as being in row 0.
    return attack ? attack->row : 0;
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& plant = other.gameObject();
    // The destroyed test keeps two plants touched in one frame from yielding two carriers.
    if (gameObject().IsDestroyed() || plant.layer != GameLayers::Of(engine()).plants ||
        plant.tag != GameLayers::kPlantsTag)
        return;
    auto* oder = plant.GetComponent<BaseOder>();
    if (!oder || oder->row != OwnRow()) return;
    CreateExplo(transform().position());
}

void Bullet::CreateExplo(engine::Vec3 pos) {
    if (engine::Object* carrier = engine().Instantiate(ExploEffect, pos)) {
        // The row is written directly, so the carrier keeps its template's draw order.
        if (auto* attack = carrier->GetComponent<MonterAttack>()) {
            attack->row = OwnRow();
            attack->damage = damage;
        }
    }
    // The projectile ends even when no carrier could be built.
    engine().Destroy(&gameObject());
}
