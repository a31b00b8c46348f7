#pragma once
#include "ui/home/ConfirmPanel.h"

// The logout confirmation: yes asks the channel to log the player out.
class LogoutPanel : public ConfirmPanel {
  public:
    ENGINE_COMPONENT_TYPE(LogoutPanel)
    static constexpr const char* kPanelName = "LogoutPanel";

    LogoutPanel() : ConfirmPanel(kPanelName) {}
    void ShowPanel() override;

  protected:
    void Confirmed() override;
};
