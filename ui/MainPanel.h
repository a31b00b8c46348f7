#pragma once
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "ui/framework/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The home screen, for now its core: coins, energy out of ten with the refill clock (the energy
// refills by time every frame while it is shown), a fresh profile seeded once, and the play button
// that opens the level select.
class MainPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(MainPanel)
    static constexpr const char* kPanelName = "MainPanel";

    engine::CompRef<engine::Text> coins;
    engine::CompRef<engine::Text> brawns;
    engine::CompRef<engine::Text> brawnsTime;  // minutes:seconds since the last refill
    engine::CompRef<engine::Button> playOneBtn;
    engine::CompRef<engine::Button> brawnBtn;
    int64_t timeSpan = 0;  // seconds, as last computed

    void Init() override;
    void ShowPanel() override;
    // Deactivates at once, then slides out.
    void HidePanel(std::function<void()> cellBack) override;
    void Update() override;

    void ChangeCoins();
    // "energy/10"; the refill clock shows only while the energy is below the maximum.
    void ChangeBrawn();
    // The clock's text: the span's minutes and seconds without leading zeros (4:7).
    static std::string ClockText(int64_t seconds);

    void Fields(engine::FieldVisitor& v) override;
};
