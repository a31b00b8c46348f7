#pragma once
#include "ui/LeaveBattlePanel.h"
#include "panelkit/PanelNames.h"

// The pause panel, opened from the HUD: the battle stands still (time scale 0) while it is up; resume
// hides it and gives the battle its time back.
class PausePanel : public LeaveBattlePanel {
  public:
    ENGINE_COMPONENT_TYPE(PausePanel)
    static constexpr const char* kPanelName = PanelNames::kPausePanel;

    engine::CompRef<engine::Button> resumeBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    // Hides the panel through the registry; its hide restores the time scale.
    void Resume();

    void Fields(engine::FieldVisitor& v) override;
};
