#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {

// Binds the button on its object to an operation named in content: a click sends `message` with `arg`
// to `target` (its own object when unset), whose components answer it by name.
class ButtonMessage : public Component {
public:
    ENGINE_COMPONENT_TYPE(ButtonMessage)

    ObjRef target;
    std::string message;
    int arg = 0;

    void Awake() override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
