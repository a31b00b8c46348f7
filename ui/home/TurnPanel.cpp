/*
 * Runs the spins of a prize wheel, bought with coins or earned by a rewarded video. Both ways in
 * set isFiveDraw and spinsLeft_ and then call PlayDraw, which locks the buttons, draws a segment
 * into dwId and turns the wheel towards it. When the turn completes, Landed credits that segment's
 * prize and opens the reward tip. Taking the tip either starts the next spin of the series or
 * unlocks the buttons.
 */
#include "ui/home/TurnPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/BrawnManager.h"
#include "profile/LuckyWheel.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/home/MainPanel.h"
#include "panelkit/LanguageState.h"
#include "panelkit/TipsPanel.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(TurnPanel)

namespace {

void RefreshHome(engine::Engine& e) {
    if (auto* home = UIManager::Find<MainPanel>(e)) {
        home->ChangeCoins();
        home->ChangeBrawn();
    }
}

}  // namespace

void TurnPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("turnTable", turnTable)("adDrawBtn", adDrawBtn)("coinDrawBtn", coinDrawBtn)("closeBtn", closeBtn)("price", price)(
        "drawPrice", drawPrice)("dwId", dwId)("Drawflag", Drawflag)("isFiveDraw", isFiveDraw);
}

void TurnPanel::Init() {
    engine::Engine& e = engine();
    if (price) price->text = "X" + std::to_string(drawPrice);
    if (closeBtn)
        closeBtn->onClick.AddListener([&e] {
            UIManager::HidePanel<TurnPanel>(e);
            BKMusic::Play(e, "Sounds/Button");
        });
    if (coinDrawBtn)
        coinDrawBtn->onClick.AddListener([this, &e] {
            CoinDraw();
            BKMusic::Play(e, "Sounds/Button");
        });
    if (adDrawBtn)
        adDrawBtn->onClick.AddListener([this, &e] {
            AdDraw();
            BKMusic::Play(e, "Sounds/Button");
        });
}

void TurnPanel::CoinDraw() {
    BrawnManager& profile = BrawnManager::Instance(engine());
    // Exactly the price is enough: at 500, a balance of 500 spins, while 499 opens the free-coins
    // panel and nothing is deducted.
    if (profile.Coins() < drawPrice) {
        UIManager::ShowPanel(engine(), MainPanel::kGetCoinsPanel);
        return;
    }
    profile.DelCoins(drawPrice);
    if (auto* home = UIManager::Find<MainPanel>(engine())) home->ChangeCoins();
    // Clearing both makes this a single spin: the tip's callback finds nothing left and frees the
    // buttons.
    isFiveDraw = false;
    spinsLeft_ = 0;
    PlayDraw();
}

void TurnPanel::AdDraw() {
    engine::Engine* e = &engine();
    ChannelService::Of(*e).ShowVideo("Draws", [e](bool watched) {
        if (!watched) {
            ChannelService::Of(*e).ShowAlert(PickText(*e, "抽奖失败!", "Lottery failed!"));
            return;
        }
        TurnPanel* panel = UIManager::Find<TurnPanel>(*e);
        if (!panel) return;
        panel->isFiveDraw = true;
        // The spin started on the next line is already counted, so a series of five leaves 4 here.
        panel->spinsLeft_ = LuckyWheel::kVideoSpins - 1;
        panel->PlayDraw();
    });
}

void TurnPanel::SetButtons(bool interactable) {
    for (engine::Button* b : {adDrawBtn.get(), coinDrawBtn.get(), closeBtn.get()})
        if (b) b->interactable = interactable;
}

void TurnPanel::PlayDraw() {
    Drawflag = false;
    SetButtons(Drawflag);
    sequence.Kill();
    if (!turnTable) {
        engine::LogWarning("UI: TurnPanel has no wheel to turn");
        return;
    }
    engine::Transform& wheel = turnTable->transform;
    // The segment is settled before the wheel moves. The drawn degrees are a turn from the present
    // angle, not a target angle, so they are added to localRotation below.
    LuckyWheel::Spin spin = LuckyWheel::Draw(engine().random(), LuckyWheel::Normalized(wheel.localRotation));
    dwId = spin.dwId;
    engine::ObjRef self(&gameObject());
    sequence = engine::tweens::LocalRotate(wheel, wheel.localRotation + spin.degrees, LuckyWheel::kSpinSeconds)
                   .SetEase(engine::Ease::InOutCubic)
                   .SetUnscaled()
                   .OnComplete([this, self] {
                       if (self) Landed();
                   });
}

void TurnPanel::Landed() {
    // Brings the angle back into LuckyWheel's normal range, so that full turns do not pile up from
    // spin to spin.
    if (turnTable) turnTable->transform.localRotation = LuckyWheel::Normalized(turnTable->transform.localRotation);
    engine::Engine& e = engine();
    LuckyWheel::Reward reward = LuckyWheel::SegmentReward(dwId);
    BrawnManager& profile = BrawnManager::Instance(e);
    // The prize enters the profile before the tip opens; taking the tip only refreshes the home
    // counters and moves the series on.
    if (reward.coins) profile.AddCoins(reward.coins);
    if (reward.brawns) profile.AddBrawns(reward.brawns);
    TipsPanel* tip = UIManager::ShowPanel<TipsPanel>(e);
    engine::Engine* ep = &e;
    auto taken = [ep] {
        RefreshHome(*ep);
        TurnPanel* panel = UIManager::Find<TurnPanel>(*ep);
        if (!panel) return;
        panel->Drawflag = true;
        // Counting down from 4 to 0 gives four more spins after the first, each started only once
        // the previous prize is taken.
        if (panel->spinsLeft_ > 0) {
            --panel->spinsLeft_;
            panel->PlayDraw();
            return;
        }
        if (panel->isFiveDraw) engine::Log("结束抽奖");
        panel->isFiveDraw = false;
        panel->SetButtons(true);
    };
    // Without a tip there is nothing to take, so the callback runs at once; otherwise the buttons
    // would stay locked.
    if (!tip) {
        taken();
        return;
    }
    // Sprite 0 goes with coins and sprite 1 with energy; a shorter list gives an empty picture
    // instead of an out-of-range read.
    size_t picture = reward.coins ? 0 : 1;
    engine::SpriteRef icon = tip->sprites.size() > picture ? tip->sprites[picture] : engine::SpriteRef{};
    std::string name = reward.coins ? PickText(e, "金币", "Coins") + " x" + std::to_string(reward.coins)
                                    : PickText(e, "体力", "Energy") + " x" + std::to_string(reward.brawns);
    tip->UpdateContext(name, icon, taken);
}

void TurnPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::InGame);
}

void TurnPanel::HidePanel(std::function<void()> cellBack) {
    sequence.Kill();
    BasePanel::HidePanel(std::move(cellBack));
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Home);
}
