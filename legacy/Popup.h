#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
}

// A notice of the older screens; OK slides it out.
class Popup : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(Popup)
    engine::CompRef<engine::Button> okBtn;

    void OkClick();

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};
