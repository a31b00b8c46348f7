#pragma once
#include "ui/home/ConfirmPanel.h"

// The exit confirmation. Showing it goes through the channel's quit prompt, which either pops this
// panel in or exits at once; yes exits the game through the channel.
class ExitPanel : public ConfirmPanel {
  public:
    ENGINE_COMPONENT_TYPE(ExitPanel)
    static constexpr const char* kPanelName = "ExitPanel";

    ExitPanel() : ConfirmPanel(kPanelName) {}
    // Hands the quit prompt the two actions: pop this panel in, or exit now.
    void ShowPanel() override;
    // Hides the panel and asks the channel to end the game.
    static void Exit(engine::Engine& engine);

  protected:
    void Confirmed() override { Exit(engine()); }
};
