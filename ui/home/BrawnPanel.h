#pragma once
#include <string>

#include "engine/Object.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The energy panel: shows the energy and offers ten more points for a rewarded video.
class BrawnPanel : public BasePanel {
  public:
    // Opened over whatever screen is up, it stays until it is closed.
    Traits PanelTraits() const override { return {.closesOnBack = true, .keptAcrossLoads = true}; }
    ENGINE_COMPONENT_TYPE(BrawnPanel)
    static constexpr const char* kPanelName = "BrawnPanel";
    static constexpr int kReward = 10;

    engine::CompRef<engine::Button> noBtn;
    engine::CompRef<engine::Button> freeBtn;
    engine::CompRef<engine::Text> brawns;  // energy now, as on the home panel

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    // The rewarded video tagged "Brawns"; watched to the end it adds ten points, without a cap.
    void FreeBrawns();
    void ChangeBrawn();
    // What a player reads of the energy: "7/10"; past the maximum the bar reads full and the extra
    // points are added after it ("10/10 +10" for 20).
    static std::string EnergyText(int energy, int max);

    void Fields(engine::FieldVisitor& v) override;
};
