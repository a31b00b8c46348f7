/*
 * Hands out the one-time starter pack for a rewarded video. The profile's pack flag is the single
 * record of whether it was taken: RefreshGetButton hides the get button by it, and the video's
 * callback checks it before granting. After the grant the reward tip opens, and the home counters
 * follow when the tip is taken.
 */
#include "ui/shop/PackPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/home/MainPanel.h"
#include "panelkit/LanguageState.h"
#include "panelkit/TipsPanel.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(PackPanel)

void PackPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("closeBtn", closeBtn)("getPackBtn", getPackBtn)("itemSprite", itemSprite);
}

void PackPanel::Init() {
    if (closeBtn)
        closeBtn->onClick.AddListener([this] {
            UIManager::HidePanel<PackPanel>(engine());
            BKMusic::Play(engine(), "Sounds/Button");
        });
    if (getPackBtn)
        getPackBtn->onClick.AddListener([this] {
            GetPackReward();
            BKMusic::Play(engine(), "Sounds/Button");
        });
    RefreshGetButton();
}

// Reads the flag afresh on each call, so it can be called at any time; Init, ShowPanel and a
// successful grant all do.
void PackPanel::RefreshGetButton() {
    if (getPackBtn) getPackBtn->gameObject().SetActive(!BrawnManager::Instance(engine()).IsGetPack());
}

void PackPanel::GetPackReward() {
    engine::Log("获得礼包");
    engine::Engine* e = &engine();
    // Copied now and captured by value, so the tip has its picture even if the panel is gone when
    // the video ends.
    engine::SpriteRef picture = itemSprite;
    // The answer comes on a later frame, when this panel may be gone: it speaks to the registry.
    ChannelService::Of(*e).ShowVideo("GetPackItem", [e, picture](bool watched) {
        if (!watched) {
            ChannelService::Of(*e).ShowAlert(PickText(*e, "获得礼包奖励失败!", "Failed to obtain Package!"));
            return;
        }
        BrawnManager& profile = BrawnManager::Instance(*e);
        // A second answer (a video reported twice) finds the pack taken and grants nothing more.
        if (profile.IsGetPack()) return;
        profile.AddCoins(kCoins);
        profile.AddBrawns(kBrawns);
        // Sets the flag that the check above tests; without it a second answer would pay another
        // 2000 coins and 20 energy.
        profile.GetPack();
        if (auto* tip = UIManager::ShowPanel<TipsPanel>(*e))
            tip->UpdateContext(PickText(*e, "新手礼包", "Starter pack"), picture, [e] {
                if (auto* home = UIManager::Find<MainPanel>(*e)) {
                    home->ChangeBrawn();
                    home->ChangeCoins();
                }
            });
        // An open panel drops its get button at once, without waiting for the tip to be taken.
        if (auto* pack = UIManager::Find<PackPanel>(*e)) pack->RefreshGetButton();
    });
}

void PackPanel::ShowPanel() {
    BasePanel::ShowPanel();
    RefreshGetButton();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}

void PackPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Home);
}
