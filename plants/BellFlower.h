#pragma once
#include "plants/ShooterPlant.h"

// Shooter: a plain single-shot shooter.
class BellFlower : public ShooterPlant {
public:
    ENGINE_COMPONENT_TYPE(BellFlower)
    BellFlower() : ShooterPlant({0.4f, 0.0}) {}
};
