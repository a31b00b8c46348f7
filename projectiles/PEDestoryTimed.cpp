/*
 * Registers the PEDestoryTimed marker so that the engine knows the component.
 */
#include "projectiles/PEDestoryTimed.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(PEDestoryTimed)
