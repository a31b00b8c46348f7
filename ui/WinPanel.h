#pragma once
#include "ui/LeaveBattlePanel.h"
#include "ui/framework/PanelNames.h"

// The victory panel: winning the highest unlocked level unlocks the next one; next plays the level
// after this one (after the last, the first) for one energy point. The battle goes on behind it.
class WinPanel : public LeaveBattlePanel {
  public:
    ENGINE_COMPONENT_TYPE(WinPanel)
    static constexpr const char* kPanelName = PanelNames::kWinPanel;

    engine::CompRef<engine::Button> nextBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void Next();

    void Fields(engine::FieldVisitor& v) override;
};
