/*
 * Shows one skin entry in the state it is given and passes its presses to SkinShopPanel. Buying
 * and using are decided there; UpdateState only switches what is visible.
 */
#include "ui/shop/SkinItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/BrawnManager.h"
#include "ui/shop/SkinShopPanel.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(SkinItem)

void SkinItem::Fields(engine::FieldVisitor& v) {
    v("id", id)("price", price)("state", state)("priceObj", priceObj)("priceText", priceText)("buyBtn", buyBtn)(
        "UseBtn", UseBtn)("UsedBtn", UsedBtn);
}

void SkinItem::Start() {
    if (priceText) priceText->text = "X" + std::to_string(price);
    if (buyBtn)
        buyBtn->onClick.AddListener([this] {
            if (auto* shop = UIManager::GetPanel<SkinShopPanel>(engine())) shop->Buy(id);
        });
    if (UseBtn)
        UseBtn->onClick.AddListener([this] {
            if (auto* shop = UIManager::GetPanel<SkinShopPanel>(engine())) shop->Use(id);
        });
}

void SkinItem::UpdateState(int value) {
    // The range check relies on the three state constants being consecutive, with not owned lowest
    // and in use highest.
    if (value < BrawnManager::kSkinNotOwned || value > BrawnManager::kSkinInUse) return;
    state = value;
    auto show = [](auto& ref, bool on) {
        if (ref) ref->gameObject().SetActive(on);
    };
    // One state shows one set: at 1 only the use button remains, while at 0 the price and buy
    // button appear together.
    if (priceObj) priceObj->SetActive(value == BrawnManager::kSkinNotOwned);
    show(buyBtn, value == BrawnManager::kSkinNotOwned);
    show(UseBtn, value == BrawnManager::kSkinOwned);
    show(UsedBtn, value == BrawnManager::kSkinInUse);
}
