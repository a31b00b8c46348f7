#pragma once
#include "engine/ComponentNeeds.h"
#include "plants/ShooterPlant.h"

// Melee plant: two short-lived blades, the second 0.5 s after the first; no muzzle effect.
class BladeLeaf : public ShooterPlant {
public:
    ENGINE_COMPONENT_TYPE(BladeLeaf)
    BladeLeaf() : ShooterPlant({0.2f, 0.0, false}) {}

    engine::TemplateRef BulletPrefabUp;

    void Fields(engine::FieldVisitor& v) override;
    void StateNeeds(engine::ComponentNeeds& needs) const override;
    engine::Routine MakeBullet() override;

    static constexpr double kSecondBladeAfter = 0.5;
    static constexpr double kFirstBladeLife = 0.17;
    static constexpr double kSecondBladeLife = 0.2;
};
