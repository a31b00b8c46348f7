#pragma once
#include "engine/Component.h"

// The monster behaviour. For now only its name exists, so that monster templates load and validate.
class MonterBase : public engine::Component {
public:
    LANEHOLD_COMPONENT_TYPE(MonterBase)
};
