#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
}

// Asks before leaving: OK slides the dialog out and goes to the closing scene "Finish", cancel only
// slides it out.
class ExitDialog : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(ExitDialog)
    engine::CompRef<engine::Button> okBtn, cancelBtn;

    void OkClick();
    void CancelClick();

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};
