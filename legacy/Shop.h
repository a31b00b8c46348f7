#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

class DataShop;
namespace engine {
class Button;
class Text;
}  // namespace engine

// The older flow's shop dialog: one entry per skill item, the chosen item's picture, name, price, stock
// and owned count, and a buy button. A purchase needs more gold than the price and stock left.
class Shop : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(Shop)
    static constexpr int kGoldDefault = 1000;
    static constexpr int kStockToBuy = 1;  // the default the purchase test reads a missing stock with

    static Shop* instance(engine::Engine& engine);

    engine::ObjRef ItemIcon;
    engine::CompRef<engine::Text> ItemName, ItemPrice, ItemSll, Content, sll;
    engine::ObjRef TableItem;
    engine::TemplateRef ItemPrefab;  // one entry
    engine::CompRef<engine::Text> goldBar;
    DataShop* shopData = nullptr;
    std::vector<engine::ObjRef> ListShopItem;
    std::vector<engine::ObjRef> IconsShop;
    int curId = -1;
    engine::CompRef<engine::Button> buyBtn, closeBtn;

    void ItemClick(int id);
    void SetInfo(int id);
    void ReloadTouch(int id);
    void BuyClick();
    void UpdateInfo();
    void UpdateGift();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void ShowGold();
};
