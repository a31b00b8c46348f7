#pragma once
#include <vector>

#include "engine/Object.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class SkillItemInfo;

// The item shop: one tab per skill item of the shop catalogue; the shown item's picture, name,
// description, owned count and price, and a buy button. Buying takes the price in coins and adds one to
// the owned count at once; too few coins open the free-coins panel. The selection's counts follow.
class ShopPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(ShopPanel)
    static constexpr const char* kPanelName = "ShopPanel";

    engine::CompRef<engine::Text> coins;
    engine::CompRef<engine::Button> closeBtn;
    engine::CompRef<engine::Button> getCoinsBtn;
    engine::ObjRef priceObj;
    engine::CompRef<engine::Text> priceText;
    engine::CompRef<engine::Button> buyBtn;
    engine::CompRef<engine::Text> nameText;
    engine::CompRef<engine::Text> numText;
    engine::CompRef<engine::Text> contextText;
    engine::CompRef<engine::Image> icon;
    std::vector<engine::ObjRef> skillItems;  // the tabs (each carries SkillItemInfo), index = item id
    int selectIndex = 0;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void ChangeCoins();
    void GetItemInfo(int index);
    // Shows skillItems[selectIndex] and refreshes the selection's counts.
    void RefItemInfo();
    // Buys one of the shown item.
    void Buy();

    void Fields(engine::FieldVisitor& v) override;

  private:
    SkillItemInfo* Shown() const;
};
