#pragma once
#include "engine/Object.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
}

// The logout confirmation: yes asks the channel to log the player out.
class LogoutPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(LogoutPanel)
    static constexpr const char* kPanelName = "LogoutPanel";

    engine::CompRef<engine::Button> noBtn;
    engine::CompRef<engine::Button> yesBtn;

    void Init() override;
    void ShowPanel() override;

    void Fields(engine::FieldVisitor& v) override;
};
