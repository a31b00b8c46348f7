#pragma once
#include "plants/ShooterPlant.h"

// Rapid-fire shooter: a scattered burst of four shots, 0.04 s apart.
class BlueRoseGunner : public ShooterPlant {
public:
    ENGINE_COMPONENT_TYPE(BlueRoseGunner)
    BlueRoseGunner() : ShooterPlant({0.2f, 0.0}) {}

    engine::Routine MakeBullet() override;

    static constexpr int kBurst = 4;
    static constexpr double kShotGap = 0.04;
};
