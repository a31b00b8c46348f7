#pragma once
#include "plants/ShooterPlant.h"

// Shooter: a crossbow shooter releasing late in its draw.
class BowGunFlower : public ShooterPlant {
public:
    ENGINE_COMPONENT_TYPE(BowGunFlower)
    BowGunFlower() : ShooterPlant({0.7f, 0.0}) {}
};
