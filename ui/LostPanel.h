#pragma once
#include "ui/BattleStopPanel.h"
#include "ui/framework/PanelNames.h"

// The defeat panel. Until its skip and home choices come it offers a replay; the battle stands still behind it.
class LostPanel : public BattleStopPanel {
public:
    ENGINE_COMPONENT_TYPE(LostPanel)
    static constexpr const char* kPanelName = PanelNames::kLostPanel;
    void ShowPanel() override;

protected:
    std::string TitleText(bool chinese) const override { return chinese ? "失败!" : "DEFEAT!"; }
};
