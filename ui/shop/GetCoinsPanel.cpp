/*
 * Offers coins for a rewarded video and closes once they are paid. The free button starts
 * GetCoins, whose callback credits the profile first, then refreshes whichever coin displays
 * exist, hides the panel and confirms with an alert. A video not watched to the end changes no
 * balance and leaves the panel open for another try.
 */
#include "ui/shop/GetCoinsPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/home/MainPanel.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/SkinShopPanel.h"
#include "panelkit/LanguageState.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(GetCoinsPanel)

void GetCoinsPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("noBtn", noBtn)("freeBtn", freeBtn);
}

void GetCoinsPanel::Init() {
    if (noBtn)
        noBtn->onClick.AddListener([this] {
            UIManager::HidePanel<GetCoinsPanel>(engine());
            BKMusic::Play(engine(), "Sounds/Button");
        });
    if (freeBtn)
        freeBtn->onClick.AddListener([this] {
            GetCoins();
            BKMusic::Play(engine(), "Sounds/Button");
        });
}

void GetCoinsPanel::GetCoins() {
    engine::Engine* e = &engine();
    // The answer comes on a later frame, when this panel may be gone: it speaks to the registry.
    ChannelService::Of(*e).ShowVideo("Coins", [e](bool watched) {
        ChannelService& service = ChannelService::Of(*e);
        if (!watched) {
            service.ShowAlert(PickText(*e, "领取金币失败!", "Failed to collect coins!"));
            return;
        }
        // The profile must be credited before the refreshes below, since the panels show its
        // balance. kReward is a static constant, so the callback needs no panel to read it.
        BrawnManager::Instance(*e).AddCoins(kReward);
        if (auto* home = UIManager::Find<MainPanel>(*e)) home->ChangeCoins();
        if (auto* shop = UIManager::Find<ShopPanel>(*e)) shop->ChangeCoins();
        // The skin shop may lie under this panel too: its balance must not stay behind.
        if (auto* skins = UIManager::Find<SkinShopPanel>(*e)) skins->ChangeCoins();
        UIManager::HidePanel<GetCoinsPanel>(*e);
        // Both texts spell out 2000, so they have to change together with kReward.
        service.ShowAlert(
            PickText(*e, "恭喜成功领取2000金币!", "Congratulations on successfully get 2000 coins!"));
    });
}

void GetCoinsPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}

void GetCoinsPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Home);
}
