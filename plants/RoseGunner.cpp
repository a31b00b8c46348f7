#include "plants/RoseGunner.h"

#include "engine/ComponentRegistry.h"

LANEHOLD_REGISTER_COMPONENT(RoseGunner)
