#pragma once
#include "plants/ShooterPlant.h"

// Close-range striker: its muzzle effect is itself the damage carrier; it fires no projectile.
class DefFlower : public ShooterPlant {
public:
    ENGINE_COMPONENT_TYPE(DefFlower)
    DefFlower() : ShooterPlant({0.7f, 0.0}) {}

    engine::Routine MakeBullet() override;
    // It strikes with softMuzzle instead of shooting BulletPrefab.
    void StateNeeds(engine::ComponentNeeds& needs) const override;
};
