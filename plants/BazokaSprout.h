#pragma once
#include "plants/ShooterPlant.h"

// Shooter: a slow heavy launcher that needs two seconds to set up.
class BazokaSprout : public ShooterPlant {
public:
    ENGINE_COMPONENT_TYPE(BazokaSprout)
    BazokaSprout() : ShooterPlant({0.4f, 2.0}) {}
};
