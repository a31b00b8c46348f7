#pragma once
#include "projectiles/DamageCarrier.h"

// The hit object that carries a monster's or boss's blow (and an enemy projectile's explosion) to the
// plants: every plant collider that enters it during its life is struck once per entry, as its area
// rule allows.
class MonterAttack final : public DamageCarrier {
public:
    ENGINE_COMPONENT_TYPE(MonterAttack)
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
