/*
 * Registers the launcher, whose behaviour comes from ShooterPlant and the constructor's settings.
 */
#include "plants/BazokaSprout.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(BazokaSprout)
