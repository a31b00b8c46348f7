/*
 * Registers the plain shooter, which inherits its behaviour from ShooterPlant.
 */
#include "plants/BellFlower.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(BellFlower)
