/*
 * Only registers the component; the whole firing cycle is ShooterPlant's.
 */
#include "plants/RoseGunner.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(RoseGunner)
