/*
 * Registers the crossbow shooter, which adds only constructor values to ShooterPlant.
 */
#include "plants/BowGunFlower.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(BowGunFlower)
