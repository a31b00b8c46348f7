#pragma once
#include "legacy/SelectedSlot.h"

// A chosen skill's slot in the older selection dialog.
class MagicItemSelected final : public SelectedSlot {
public:
    ENGINE_COMPONENT_TYPE(MagicItemSelected)
};
