#pragma once
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The home screen: coins, energy out of ten with the refill clock (the energy refills by time every
// frame while it is shown), a fresh profile seeded once, and the buttons that open every other menu:
// the level select, settings, free coins and energy, the check-in, the item and skin shops, the lucky
// wheel and the starter pack, and the channel's privacy and more-games pages.
class MainPanel : public BasePanel {
  public:
    // The screen everything starts from: nothing closes it but a load.
    Traits PanelTraits() const override { return {.closesOnBack = false, .keptAcrossLoads = false}; }
    ENGINE_COMPONENT_TYPE(MainPanel)
    static constexpr const char* kPanelName = "MainPanel";
    // The shops' panels, opened by name.
    static constexpr const char* kGetCoinsPanel = "GetCoinsPanel";
    static constexpr const char* kShopPanel = "ShopPanel";
    static constexpr const char* kSkinShopPanel = "SkinShopPanel";
    static constexpr const char* kPackPanel = "PackPanel";
    static constexpr float kBackgroundFade = 1.0f;
    // The older flow's loading scene, where the "Classic" entry leads.
    static constexpr const char* kClassicScene = "Loading";

    engine::CompRef<engine::Text> coins;
    engine::CompRef<engine::Text> brawns;
    engine::CompRef<engine::Text> brawnsTime;  // minutes:seconds since the last refill
    engine::CompRef<engine::Button> playOneBtn;
    engine::CompRef<engine::Button> privacyBtn;
    engine::CompRef<engine::Button> moveBtn;  // more games
    engine::CompRef<engine::Button> settingBtn;
    engine::CompRef<engine::Button> coinsBtn;
    engine::CompRef<engine::Button> brawnBtn;
    engine::CompRef<engine::Button> signBtn;
    engine::CompRef<engine::Button> shopBtn;
    engine::CompRef<engine::Button> turnBtn;
    engine::CompRef<engine::Button> packBtn;
    engine::CompRef<engine::Button> skinBtn;  // the skin shop, which no other screen opens
    engine::CompRef<engine::Button> classicBtn;  // the older flow
    engine::CompRef<engine::Image> bgImg;
    int64_t timeSpan = 0;  // seconds, as last computed

    void Init() override;
    // Activates the panel and fades its background in from transparent: black, or white under the
    // service's custom picture of slot 3.
    void ShowPanel() override;
    // Deactivates at once, then slides out.
    void HidePanel(std::function<void()> cellBack) override;
    void Update() override;

    void ChangeCoins();
    // The energy (BrawnPanel::EnergyText); the refill clock shows only while the energy is below the maximum.
    void ChangeBrawn();
    // The clock's text: the time left to the next point as m:ss (4:05), within 0:00 and a whole period
    // (a stamp from the future shows the full period).
    static std::string ClockText(int64_t secondsLeft, int64_t period);

    void Fields(engine::FieldVisitor& v) override;

  private:
    // The button runs `action`, then clicks.
    void Bind(engine::Button* button, std::function<void()> action);
};
