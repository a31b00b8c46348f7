/*
 * Sells skins for coins and lets the player pick the one in use. BrawnManager holds the coin
 * count, each skin's state and the current skin; the panel keeps no copy, so each change is
 * written to the profile first and the entries are then redrawn from it. Buy and Use take a
 * position in skinItems, while the profile is keyed by the entry's own id, so the two must agree.
 */
#include "ui/shop/SkinShopPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/CoinPurchase.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/shop/GetCoinsPanel.h"
#include "ui/home/MainPanel.h"
#include "ui/shop/SkinItem.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(SkinShopPanel)

void SkinShopPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("coins", coins)("CloseBtn", CloseBtn)("GetCoinsBtn", GetCoinsBtn)("skinItems", skinItems);
}

void SkinShopPanel::Init() {
    ChangeCoins();
    if (CloseBtn)
        CloseBtn->onClick.AddListener([this] {
            UIManager::HidePanel<SkinShopPanel>(engine());
            BKMusic::Play(engine(), "Sounds/Button");
        });
    if (GetCoinsBtn)
        GetCoinsBtn->onClick.AddListener([this] {
            UIManager::ShowPanel<GetCoinsPanel>(engine());
            BKMusic::Play(engine(), "Sounds/Button");
        });
    // Skin 0 is granted only while its state is still not owned, so a later Init leaves the
    // player's choice alone. This runs before RefItem so that the entries already show the grant.
    BrawnManager& profile = BrawnManager::Instance(engine());
    for (size_t i = 0; i < skinItems.size(); ++i) {
        SkinItem* entry = Entry(static_cast<int>(i));
        if (entry && entry->id == 0 && profile.SkinState(0) == BrawnManager::kSkinNotOwned) {
            profile.SetSkinState(0, BrawnManager::kSkinInUse);
            profile.SetCurrentSkin(0);
        }
    }
    RefItem();
}

SkinItem* SkinShopPanel::Entry(int index) const {
    // The negative test comes first because the cast would turn -1 into a huge size_t. An empty
    // slot also gives null, so callers check the result.
    if (index < 0 || static_cast<size_t>(index) >= skinItems.size()) return nullptr;
    const engine::ObjRef& ref = skinItems[static_cast<size_t>(index)];
    return ref ? ref->GetComponent<SkinItem>() : nullptr;
}

SkinItem* SkinShopPanel::PressedEntry(int id) {
    BKMusic::Play(engine(), "Sounds/Button");
    SkinItem* entry = Entry(id);
    if (!entry) engine::LogWarning("SkinShopPanel: there is no skin entry " + std::to_string(id));
    return entry;
}

void SkinShopPanel::ChangeCoins() {
    if (coins) coins->text = std::to_string(BrawnManager::Instance(engine()).Coins());
}

void SkinShopPanel::RefItem() {
    BrawnManager& profile = BrawnManager::Instance(engine());
    for (size_t i = 0; i < skinItems.size(); ++i)
        if (SkinItem* entry = Entry(static_cast<int>(i))) entry->UpdateState(profile.SkinState(entry->id));
}

void SkinShopPanel::Buy(int id) {
    SkinItem* entry = PressedEntry(id);
    if (!entry) return;
    BrawnManager& profile = BrawnManager::Instance(engine());
    // An owned skin is not sold twice (its buy button is hidden, but a stale press must not pay).
    if (profile.SkinState(entry->id) != BrawnManager::kSkinNotOwned) return;
    // Nothing is stored when Pay returns false: the skin stays not owned and the player is sent to
    // the coins panel.
    if (!CoinPurchase::Pay(profile, entry->price)) {
        UIManager::ShowPanel<GetCoinsPanel>(engine());
        return;
    }
    // A bought skin becomes owned, not in use; wearing it takes a separate Use.
    profile.SetSkinState(entry->id, BrawnManager::kSkinOwned);
    if (auto* home = UIManager::Find<MainPanel>(engine())) home->ChangeCoins();
    ChangeCoins();
    RefItem();
}

void SkinShopPanel::Use(int id) {
    SkinItem* entry = PressedEntry(id);
    if (!entry) return;
    BrawnManager& profile = BrawnManager::Instance(engine());
    // Only an owned skin can be put in use.
    if (profile.SkinState(entry->id) == BrawnManager::kSkinNotOwned) return;
    // Clearing the old choice must precede setting the new one, or this loop would demote the new
    // skin too. With skin 0 in use and skin 2 owned, Use(2) makes 0 owned, then 2 in use. Pressing
    // the skin already in use ends in the same state.
    for (size_t i = 0; i < skinItems.size(); ++i)
        if (SkinItem* other = Entry(static_cast<int>(i));
            other && profile.SkinState(other->id) == BrawnManager::kSkinInUse)
            profile.SetSkinState(other->id, BrawnManager::kSkinOwned);
    profile.SetSkinState(entry->id, BrawnManager::kSkinInUse);
    // The choice is stored twice, as a state and as the current skin, so both are written
    // together.
    profile.SetCurrentSkin(entry->id);
    RefItem();
}

void SkinShopPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}

// The ad point returns to Home here, undoing the switch to Common made in ShowPanel.
void SkinShopPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Home);
}
