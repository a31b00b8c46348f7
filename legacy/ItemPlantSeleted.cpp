/*
 * Registers the plant slot as a component; its behaviour comes from SelectedSlot.
 */
#include "legacy/ItemPlantSeleted.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ItemPlantSeleted)
