#include "plants/BellFlower.h"

#include "engine/ComponentRegistry.h"

LANEHOLD_REGISTER_COMPONENT(BellFlower)
