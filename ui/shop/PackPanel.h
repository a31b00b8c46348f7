#pragma once
#include "engine/Object.h"
#include "engine/Refs.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
}

// The starter pack: 2000 coins and 20 energy (no cap) for a rewarded video, once per profile. Its get
// button shows only while the pack has not been taken.
class PackPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(PackPanel)
    static constexpr const char* kPanelName = "PackPanel";
    static constexpr int kCoins = 2000;
    static constexpr int kBrawns = 20;

    engine::CompRef<engine::Button> closeBtn;
    engine::CompRef<engine::Button> getPackBtn;
    engine::SpriteRef itemSprite;  // the picture of the reward tip

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    // The rewarded video tagged "GetPackItem"; watched to the end it grants the pack.
    void GetPackReward();
    void RefreshGetButton();

    void Fields(engine::FieldVisitor& v) override;
};
