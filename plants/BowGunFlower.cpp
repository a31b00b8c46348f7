#include "plants/BowGunFlower.h"

#include "engine/ComponentRegistry.h"

LANEHOLD_REGISTER_COMPONENT(BowGunFlower)
