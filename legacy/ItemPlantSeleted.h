#pragma once
#include "legacy/SelectedSlot.h"

// A chosen plant's slot in the older selection dialog.
class ItemPlantSeleted final : public SelectedSlot {
public:
    ENGINE_COMPONENT_TYPE(ItemPlantSeleted)
};
