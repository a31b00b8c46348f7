#pragma once
#include "ui/LeaveBattlePanel.h"
#include "panelkit/PanelNames.h"

// The defeat panel: replay or home as after a victory, or skip the lost level for a rewarded video
// (no energy spent, nothing unlocked). The battle goes on behind it.
class LostPanel : public LeaveBattlePanel {
  public:
    // The end of a battle leads on only through its buttons.
    Traits PanelTraits() const override { return {.closesOnBack = false, .keptAcrossLoads = false}; }
    ENGINE_COMPONENT_TYPE(LostPanel)
    static constexpr const char* kPanelName = PanelNames::kLostPanel;

    engine::CompRef<engine::Button> nextBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void Next();

    void Fields(engine::FieldVisitor& v) override;
};
