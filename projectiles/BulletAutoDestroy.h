#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "projectiles/DamageCarrier.h"

// The damage carrier from plants to monsters: created where a projectile hits, it strikes every
// monster collider that enters it during its short life, by its area rule, or poisons it. Muzzle
// flashes and other harmless effects use it only for their row order and timed removal.
class BulletAutoDestroy final : public DamageCarrier {
public:
    ENGINE_COMPONENT_TYPE(BulletAutoDestroy)

    // First poison tick after contact, then one per this many seconds.
    static constexpr float kPoisonFirstDelay = 0.2f;
    static constexpr float kPoisonPeriod = 1.0f;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Waits `delay`, strikes the target if it still exists, and goes on every second while both last.
    engine::Routine PosionDamageIE(engine::ObjRef target, float delay);

private:
    // Health, body part and shield of the target (MonterHealth, Body, Seld), each when present, in that order.
    void Strike(engine::Object& target);
};
