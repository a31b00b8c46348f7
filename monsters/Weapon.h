#pragma once
#include "engine/ComponentNeeds.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Refs.h"
#include "engine/Routine.h"
#include "projectiles/MonterPart.h"

// The striking part of a boss: every entry of a plant collider of its own row into its collider
// creates one hit object (a MonterAttack) with the weapon's damage.
class Weapon final : public engine::Component, public MonterPart {
public:
    ENGINE_COMPONENT_TYPE(Weapon)

    engine::TemplateRef EffectHit;
    engine::ObjRef EffectHitPositon;
    float effetTime = 0;  // unused
    int baseDamage = 10;
    int damage = 0;

    int BaseDamage() const { return baseDamage; }
    void BaseDamage(int v) { baseDamage = damage = v; }
    int Damage() const { return damage; }
    void Damage(int v) { damage = v; }
    void CreateHit();
    engine::Routine CreateHitIE(float delay);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;
    void StateNeeds(engine::ComponentNeeds& needs) const override;

private:
    int OwnRow() const;
};
