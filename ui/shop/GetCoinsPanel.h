#pragma once
#include "engine/Object.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
}

// Free coins: 2000 coins for a rewarded video, as often as the player likes.
class GetCoinsPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(GetCoinsPanel)
    static constexpr const char* kPanelName = "GetCoinsPanel";
    static constexpr int kReward = 2000;

    engine::CompRef<engine::Button> noBtn;
    engine::CompRef<engine::Button> freeBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    // The rewarded video tagged "Coins"; watched to the end it pays kReward and closes the panel.
    void GetCoins();

    void Fields(engine::FieldVisitor& v) override;
};
