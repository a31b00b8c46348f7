#pragma once
#include "engine/Routine.h"
#include "ui/LeaveBattlePanel.h"
#include "panelkit/PanelNames.h"

namespace engine {
class Text;
}

// The victory panel: it pays the victory's coins at once (counted up on the panel), and winning the
// highest unlocked level unlocks the next one; next plays the level after this one (after the last, the
// first) for one energy point. The battle goes on behind it.
class WinPanel : public LeaveBattlePanel {
  public:
    // The end of a battle leads on only through its buttons.
    Traits PanelTraits() const override { return {.closesOnBack = false, .keptAcrossLoads = false}; }
    ENGINE_COMPONENT_TYPE(WinPanel)
    static constexpr const char* kPanelName = PanelNames::kWinPanel;

    engine::CompRef<engine::Button> nextBtn;
    engine::CompRef<engine::Text> coinsText;  // "+N", counting up to the coins this victory paid
    int rewardCoins = 0;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void Next();
    // Seconds the coin line takes to count up, on unscaled time.
    static constexpr double kCountTime = 1.0;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Routine CountCoins();
};
