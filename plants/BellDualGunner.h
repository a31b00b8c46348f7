#pragma once
#include "plants/ShooterPlant.h"

// Shooter with two barrels: each volley is two full-damage shots, 0.05 s apart.
class BellDualGunner : public ShooterPlant {
public:
    ENGINE_COMPONENT_TYPE(BellDualGunner)
    BellDualGunner() : ShooterPlant({0.4f, 0.0}) {}

    engine::ObjRef shoot1;
    engine::ObjRef shoot2;

    void Fields(engine::FieldVisitor& v) override;
    engine::Routine MakeBullet() override;

    static constexpr double kSecondShotAfter = 0.05;

private:
    void ShotFrom(const engine::ObjRef& barrel);
};
