#pragma once
#include "engine/Component.h"

// A button placed in a scene that offers a home-screen shortcut: it asks the channel whether one is
// installed when it starts, and hides its object when the answer is yes.
class ShortcutButton : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(ShortcutButton)
    void Start() override;
};
