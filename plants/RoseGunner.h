#pragma once
#include "plants/ShooterPlant.h"

// Shooter: a quick single-shot shooter that fires early in its animation.
class RoseGunner : public ShooterPlant {
public:
    ENGINE_COMPONENT_TYPE(RoseGunner)
    RoseGunner() : ShooterPlant({0.1f, 0.0}) {}
};
