/*
 * Registers EffectDame with the engine; the class itself is complete in its header.
 */
#include "projectiles/EffectDame.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(EffectDame)
