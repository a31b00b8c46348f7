#include "plants/BazokaSprout.h"

#include "engine/ComponentRegistry.h"

LANEHOLD_REGISTER_COMPONENT(BazokaSprout)
