#pragma once
#include "engine/Component.h"

// A view placed in a scene where the channel shows its icon advert: it asks for it when it starts.
class IconAdvertView : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(IconAdvertView)
    void Start() override;
};
