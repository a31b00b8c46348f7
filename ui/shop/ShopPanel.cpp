/*
 * Shows one skill item at a time and sells it for coins. A tab press reaches GetItemInfo, which
 * stores selectIndex; RefItemInfo then fills the texts, picture and price from the SkillItemInfo
 * on that tab. Buy charges the shown item, raises its count in the profile and runs the same
 * refresh. Owned counts and the balance are read from the profile each time, so the panel keeps no
 * copy that could go stale.
 */
#include "ui/shop/ShopPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/BrawnManager.h"
#include "profile/CoinPurchase.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/shop/GetCoinsPanel.h"
#include "ui/home/MainPanel.h"
#include "ui/SelectPanel.h"
#include "ui/shop/SkillItemInfo.h"
#include "panelkit/LanguageState.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(ShopPanel)

void ShopPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("coins", coins)("closeBtn", closeBtn)("getCoinsBtn", getCoinsBtn)("priceObj", priceObj)("priceText", priceText)(
        "buyBtn", buyBtn)("nameText", nameText)("numText", numText)("contextText", contextText)("icon", icon)(
        "skillItems", skillItems)("selectIndex", selectIndex);
}

void ShopPanel::Init() {
    ChangeCoins();
    if (closeBtn)
        closeBtn->onClick.AddListener([this] {
            UIManager::HidePanel<ShopPanel>(engine());
            BKMusic::Play(engine(), "Sounds/Button");
        });
    if (getCoinsBtn)
        getCoinsBtn->onClick.AddListener([this] {
            UIManager::ShowPanel<GetCoinsPanel>(engine());
            BKMusic::Play(engine(), "Sounds/Button");
        });
    if (buyBtn)
        buyBtn->onClick.AddListener([this] {
            Buy();
            BKMusic::Play(engine(), "Sounds/Button");
        });
    selectIndex = 0;
    // The texts come from the first tab's fields, which SkillItemInfo fills in its Awake, so the
    // tabs must be awake before this runs.
    RefItemInfo();
}

void ShopPanel::ChangeCoins() {
    if (coins) coins->text = std::to_string(BrawnManager::Instance(engine()).Coins());
}

void ShopPanel::GetItemInfo(int index) {
    selectIndex = index;
    RefItemInfo();
}

// Gives null for an index outside the tabs, an empty tab or one without SkillItemInfo; callers
// must test it. With 4 tabs, 0 to 3 are in range. The sign is checked before the cast, which would
// turn -1 into a huge number.
SkillItemInfo* ShopPanel::Shown() const {
    if (selectIndex < 0 || static_cast<size_t>(selectIndex) >= skillItems.size()) return nullptr;
    const engine::ObjRef& tab = skillItems[static_cast<size_t>(selectIndex)];
    return tab ? tab->GetComponent<SkillItemInfo>() : nullptr;
}

void ShopPanel::RefItemInfo() {
    SkillItemInfo* item = Shown();
    if (!item) {
        engine::LogWarning("ShopPanel: there is no item tab " + std::to_string(selectIndex));
        return;
    }
    // Visits every tab, not just the new one, so that the mark of the previous choice goes out.
    for (auto& tab : skillItems)
        if (auto* info = tab ? tab->GetComponent<SkillItemInfo>() : nullptr)
            if (info->chosen) info->chosen->SetActive(info == item);
    if (nameText) nameText->text = PickText(engine(), item->SkillNameCh, item->SkillName);
    if (contextText) contextText->text = PickText(engine(), item->SkillContextCh, item->SkillContext);
    // Uses the profile's count rather than the item's num, which the tab reads once in Start and a
    // purchase does not update.
    if (numText)
        numText->text = PickText(engine(), "数量:", "Num:") +
                        std::to_string(BrawnManager::Instance(engine()).SkillCount(item->id));
    if (icon) icon->sprite = item->Icon;
    if (priceText) priceText->text = "X" + std::to_string(item->price);
    // The selection behind a shop opened from it shows the new count at once.
    if (auto* select = UIManager::Find<SelectPanel>(engine())) select->UpdateUI();
}

void ShopPanel::Buy() {
    BKMusic::Play(engine(), "Sounds/Button");
    SkillItemInfo* item = Shown();
    if (!item) return;
    BrawnManager& profile = BrawnManager::Instance(engine());
    // Payment comes before the count is raised: when it is refused, the free-coins panel opens and
    // the owned count stays as it was.
    if (!CoinPurchase::Pay(profile, item->price)) {
        UIManager::ShowPanel<GetCoinsPanel>(engine());
        return;
    }
    profile.SetSkillCount(item->id, profile.SkillCount(item->id) + 1);
    if (auto* home = UIManager::Find<MainPanel>(engine())) home->ChangeCoins();
    ChangeCoins();
    // Brings up the new count, for example 3 after buying with 2 owned, here and in an open
    // selection panel.
    RefItemInfo();
}

void ShopPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}

void ShopPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::InGame);
}
