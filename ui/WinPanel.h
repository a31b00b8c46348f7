#pragma once
#include "ui/BattleStopPanel.h"
#include "ui/framework/PanelNames.h"

// The victory panel. Until its next-level and home choices come it offers a replay; the battle stands still behind it.
class WinPanel : public BattleStopPanel {
public:
    ENGINE_COMPONENT_TYPE(WinPanel)
    static constexpr const char* kPanelName = PanelNames::kWinPanel;
    void ShowPanel() override;

protected:
    std::string TitleText(bool chinese) const override { return chinese ? "胜利!" : "VICTORY!"; }
};
