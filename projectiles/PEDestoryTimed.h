#pragma once
#include "engine/Component.h"

// A marker on particle effects; it does nothing of its own.
class PEDestoryTimed final : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(PEDestoryTimed)
};
