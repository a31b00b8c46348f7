#include "monsters/MonterBase.h"

#include "engine/ComponentRegistry.h"

LANEHOLD_REGISTER_COMPONENT(MonterBase)
