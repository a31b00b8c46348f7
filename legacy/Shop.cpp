/*
 * Builds the shop's list from the shared catalogue and keeps the chosen item, its selection mark
 * and the stored gold, stock and owned counts in step on screen. Start makes one entry and one
 * hidden picture per catalogue item, so an item's index serves as its id in the catalogue, in both
 * lists and in OlderProfile. A press on an entry goes through ItemClick, which moves the mark and
 * sets curId; BuyClick and UpdateInfo then work on curId. The engine context holds one live shop,
 * claimed in Awake and given up in OnDestroy.
 */
#include "legacy/Shop.h"

#include <algorithm>
#include <string>

#include "data/Catalogues.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "legacy/HomeManager.h"
#include "legacy/OlderProfile.h"
#include "legacy/ShopItem.h"
#include "legacy/SoundManager.h"
#include "panelkit/EntryGrid.h"
#include "panelkit/MutilLangue.h"

ENGINE_REGISTER_COMPONENT(Shop)

namespace {
struct LiveShop {
    Shop* shop = nullptr;
};

// Null for a missing catalogue or an id outside it, so the -1 that curId starts with finds no
// item.
const DataShop::ItemShop* Item(DataShop* data, int id) {
    if (!data || id < 0 || id >= static_cast<int>(data->itemsShop.size())) return nullptr;
    return &data->itemsShop[static_cast<size_t>(id)];
}

// The shop's items sit a little further apart than a selection's entries.
constexpr float kEntryGap = 12;

// An item without a picture template of its own shows its icon.
engine::Object* Picture(engine::Engine& engine, const DataShop::ItemShop& item, engine::Object* parent) {
    if (!item.itemShop.empty()) return engine.Instantiate(item.itemShop, {}, 0, parent);
    engine::Object* o = engine.CreateObject(item.name, parent);
    o->AddComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    o->GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = item.icon;
    // The picture must not take presses meant for what lies under it.
    image->raycastTarget = false;
    return o;
}
}  // namespace

Shop* Shop::instance(engine::Engine& engine) { return engine.Context<LiveShop>().shop; }

void Shop::Fields(engine::FieldVisitor& v) {
    v("ItemIcon", ItemIcon)("ItemName", ItemName)("ItemPrice", ItemPrice)("ItemSll", ItemSll)("Content", Content)(
        "sll", sll)("TableItem", TableItem)("ItemPrefab", ItemPrefab)("goldBar", goldBar)("ListShopItem", ListShopItem)(
        "IconsShop", IconsShop)("curId", curId)("buyBtn", buyBtn)("closeBtn", closeBtn);
}

void Shop::Awake() {
    Shop*& live = engine().Context<LiveShop>().shop;
    if (live && live != this) {
        engine().Destroy(&gameObject());
        return;
    }
    live = this;
}

void Shop::OnDestroy() {
    Shop*& live = engine().Context<LiveShop>().shop;
    // The end of a rejected duplicate must not clear the slot of the shop still in use.
    if (live == this) live = nullptr;
}

void Shop::Start() {
    // A shop that lost the slot in Awake must not build entries.
    if (instance(engine()) != this) return;
    if (Catalogues* catalogues = Catalogues::Shared(engine())) shopData = &catalogues->shop;
    if (shopData) {
        for (size_t j = 0; j < shopData->itemsShop.size(); ++j) {
            const DataShop::ItemShop& item = shopData->itemsShop[j];
            engine::Object* o = engine().Instantiate(ItemPrefab, {}, 0, TableItem.get());
            auto* entry = o ? o->GetComponent<ShopItem>() : nullptr;
            if (!entry) {
                engine::LogWarning("Shop: \"" + ItemPrefab.path() + "\" makes no ShopItem");
                if (o) engine().Destroy(o);
                // The entries share one template, so a failure would repeat for the rest. Both
                // lists then end at the last entry made.
                break;
            }
            // The listener keeps its own copy of the id, as the loop's variables are gone by the
            // time of a press.
            int id = static_cast<int>(j);
            entry->id = id;
            entry->Sprite(item.icon);
            entry->Number(std::to_string(item.gia));
            if (auto* button = o->GetComponent<engine::Button>())
                button->onClick.AddListener([this, id] {
                    SoundManager::Play(engine(), SoundManager::kPress);
                    ItemClick(id);
                });
            // The list's size before the append is this entry's place: 0 for the first, 1 for the
            // second.
            EntryGrid::Place(*o, TableItem.get(), ListShopItem.size(), kEntryGap);
            ListShopItem.emplace_back(o);
            engine::Object* picture = Picture(engine(), item, ItemIcon.get());
            if (picture) picture->SetActive(false);
            // Appended even when null, so that IconsShop keeps the same indices as ListShopItem.
            IconsShop.emplace_back(picture);
        }
    }
    SetInfo(0);
    ReloadTouch(0);
    // SetInfo leaves before it reaches the gold when there is no item 0, so the gold is written
    // here too.
    ShowGold();
    if (buyBtn) buyBtn->onClick.AddListener([this] {
        SoundManager::Play(engine(), SoundManager::kPress);
        BuyClick();
    });
    if (closeBtn) closeBtn->onClick.AddListener([this] {
        SoundManager::Play(engine(), SoundManager::kPress);
        if (HomeManager* home = HomeManager::instance(engine())) home->HidenShop();
    });
}

void Shop::ItemClick(int id) {
    ReloadTouch(id);
    SetInfo(id);
}

void Shop::SetInfo(int id) {
    const DataShop::ItemShop* item = Item(shopData, id);
    // When Start made fewer entries than the catalogue has, an id past the pictures is ignored and
    // the former choice stays.
    if (!item || static_cast<size_t>(id) >= IconsShop.size()) return;
    for (auto& picture : IconsShop)
        if (picture) picture->SetActive(false);
    if (IconsShop[static_cast<size_t>(id)]) IconsShop[static_cast<size_t>(id)]->SetActive(true);
    // Catalogue names are keys of the language table.
    if (ItemName) ItemName->text = MutilLangue::Text(engine(), item->name);
    if (Content) Content->text = MutilLangue::Text(engine(), item->noidung);
    // UpdateInfo looks the item up through curId, so this comes first.
    curId = id;
    UpdateInfo();
}

void Shop::ReloadTouch(int id) {
    if (id < 0 || static_cast<size_t>(id) >= ListShopItem.size()) return;
    for (auto& o : ListShopItem)
        if (auto* entry = o ? o->GetComponent<ShopItem>() : nullptr) entry->HidenTouch();
    if (auto* entry = ListShopItem[static_cast<size_t>(id)]->GetComponent<ShopItem>()) entry->ShowTouch();
}

void Shop::BuyClick() {
    const DataShop::ItemShop* item = Item(shopData, curId);
    if (curId == -1 || !item) return;
    engine::Engine& e = engine();
    int gold = OlderProfile::Gold(e, kGoldDefault);
    int stock = OlderProfile::Stock(e, curId, kStockToBuy);
    int owned = OlderProfile::Owned(e, curId);
    // The price must be below the gold, not equal to it: with 1000 gold a price of 1000 is refused
    // and one of 999 leaves 1. A stock that was never stored reads as 1, so one purchase passes
    // and stores 0.
    if (item->gia >= gold || stock <= 0) return;
    OlderProfile::SetGold(e, std::max(0, gold - item->gia));
    OlderProfile::SetStock(e, curId, std::max(0, stock - 1));
    OlderProfile::SetOwned(e, curId, owned + 1);
    UpdateInfo();
}

void Shop::UpdateInfo() {
    const DataShop::ItemShop* item = Item(shopData, curId);
    if (!item) return;
    if (ItemPrice) ItemPrice->text = "Price: " + std::to_string(item->gia);
    if (ItemSll) ItemSll->text = "Shop Amount: " + std::to_string(OlderProfile::Stock(engine(), curId, 0));
    if (sll) sll->text = "Amount:" + std::to_string(OlderProfile::Owned(engine(), curId));
    ShowGold();
}

void Shop::UpdateGift() { ShowGold(); }

void Shop::ShowGold() {
    if (goldBar) goldBar->text = std::to_string(OlderProfile::Gold(engine(), kGoldDefault));
}
