/*
 * Offers a reward for a video: Watch requests it under videoTag, and a full viewing replaces this
 * panel with a TipsPanel that carries the grant. Hiding goes by TypeName(), so the shared code
 * names no particular panel.
 */
#include "ui/RewardOfferPanel.h"

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "panelkit/LanguageState.h"
#include "panelkit/TipsPanel.h"
#include "panelkit/UIManager.h"

void RewardOfferPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("watchBtn", watchBtn)("closeBtn", closeBtn)("videoTag", videoTag)("amount", amount)("icon", icon);
}

void RewardOfferPanel::Init() {
    if (watchBtn) watchBtn->onClick.AddListener([this] { Watch(); });
    if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
}

void RewardOfferPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}

void RewardOfferPanel::Watch() {
    BKMusic::Play(engine(), "Sounds/FDBtn");
    // One request at a time: further presses only sound until the answer clears the flag, and
    // after an unfinished video the player may try again.
    if (waiting_) return;
    waiting_ = true;
    engine::ObjRef self(&gameObject());
    ChannelService::Of(engine()).ShowVideo(videoTag, [this, self](bool watched) {
        if (!self) return;
        waiting_ = false;
        engine::Engine& e = engine();
        if (!watched) {
            ChannelService::Of(e).ShowAlert(
                PickText(e, "视频没有看完,没有奖励。", "The video was not watched to the end: no reward."));
            return;
        }
        UIManager::HidePanel(e, TypeName());
        if (TipsPanel* tip = UIManager::ShowPanel<TipsPanel>(e))
            tip->UpdateContext("+" + std::to_string(amount), icon,
                               [grant = Grant(), &e, n = amount] { grant(e, n); });
    });
}

void RewardOfferPanel::Close() {
    BKMusic::Play(engine(), "Sounds/Button");
    UIManager::HidePanel(engine(), TypeName());
}
