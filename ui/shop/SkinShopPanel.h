#pragma once
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "profile/BrawnManager.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class SkinItem;

// The skin shop: each skin's board to buy for coins and to use; the skin in use is the board of every
// battle. The default skin (id 0) is owned and in use from the first visit.
class SkinShopPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(SkinShopPanel)
    static constexpr const char* kPanelName = "SkinShopPanel";
    static constexpr std::string_view SaveSkinName = BrawnManager::SaveSkinName;
    static constexpr std::string_view SaveCurrentSkinName = BrawnManager::SaveCurrentSkinName;

    engine::CompRef<engine::Text> coins;
    engine::CompRef<engine::Button> CloseBtn;
    engine::CompRef<engine::Button> GetCoinsBtn;
    std::vector<engine::ObjRef> skinItems;  // the entries (each carries SkinItem), index = skin id

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void ChangeCoins();
    void Buy(int id);
    void Use(int id);
    // Every entry shows its stored state.
    void RefItem();

    void Fields(engine::FieldVisitor& v) override;

  private:
    SkinItem* Entry(int index) const;
    // A buy or use press: clicks, then finds its entry (one log line when there is none).
    SkinItem* PressedEntry(int id);
};
