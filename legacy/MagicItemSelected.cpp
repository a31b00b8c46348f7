/*
 * Registers the skill slot as a component; its behaviour comes from SelectedSlot.
 */
#include "legacy/MagicItemSelected.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(MagicItemSelected)
