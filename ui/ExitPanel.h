#pragma once
#include "engine/Object.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
}

// The exit confirmation. Showing it goes through the channel's quit prompt, which either pops this
// panel in or exits at once; yes exits the game through the channel.
class ExitPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(ExitPanel)
    static constexpr const char* kPanelName = "ExitPanel";

    engine::CompRef<engine::Button> noBtn;
    engine::CompRef<engine::Button> yesBtn;

    void Init() override;
    // Hands the quit prompt the two actions: pop this panel in, or exit now.
    void ShowPanel() override;
    // Hides the panel and asks the channel to end the game.
    static void Exit(engine::Engine& engine);

    void Fields(engine::FieldVisitor& v) override;
};
