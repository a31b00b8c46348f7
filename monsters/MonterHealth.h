#pragma once
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "projectiles/DamageTaker.h"

// Whole-number health of a monster or boss. Damage arrives as a float and is truncated; once dead,
// every further blow is ignored, so a death happens only once.
class MonterHealth final : public engine::Component, public DamageTaker {
public:
    ENGINE_COMPONENT_TYPE(MonterHealth)

    int maxHealth = 200;
    int currentHealth = 200;
    bool isDead = false;

    void TakenDamage(float damage);
    Kind DamageKind() const override { return Kind::MonsterHealth; }
    void TakeStrike(int damage) override { TakenDamage(static_cast<float>(damage)); }

    int MaxHealth() const { return maxHealth; }
    void MaxHealth(int value) { maxHealth = currentHealth = value; }
    int CurrentHealth() const { return currentHealth; }
    void CurrentHealth(int value) { currentHealth = value; }

    void Fields(engine::FieldVisitor& v) override;
};
