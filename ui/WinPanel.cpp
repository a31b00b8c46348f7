/*
 * Pays out a victory when the panel is shown and leads on to the next level. ShowPanel works out
 * the reward from the level just played, credits it, starts the counting text and unlocks a level
 * on a first win. The coins are in the profile before the count begins, so the animation is
 * display only. Next charges for the new level before moving to it.
 */
#include "ui/WinPanel.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/BrawnManager.h"
#include "profile/VictoryReward.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/LevelTicket.h"

ENGINE_REGISTER_COMPONENT(WinPanel)

void WinPanel::Fields(engine::FieldVisitor& v) {
    v("nextBtn", nextBtn)("coinsText", coinsText)("rewardCoins", rewardCoins);
    LeaveBattlePanel::Fields(v);
}

void WinPanel::Init() {
    Bind(nextBtn.get(), [this] { Next(); });
    LeaveBattlePanel::Init();
}

void WinPanel::ShowPanel() {
    BasePanel::ShowPanel();
    BKMusic::Play(engine(), "Sounds/Win");
    engine::Log("WinPanel shown");
    BrawnManager& profile = BrawnManager::Instance(engine());
    // Read before NextLevel changes the progress, because the same answer decides both the coins
    // and the unlock.
    bool firstWin = VictoryReward::IsFirstWin(profile, profile.tempLevelId);
    rewardCoins = VictoryReward::Coins(profile.tempLevelId, firstWin);
    profile.AddCoins(rewardCoins);
    engine::Log("WinPanel: the victory pays " + std::to_string(rewardCoins) + " coins");
    StartRoutine(CountCoins());
    // Only the highest unlocked level opens a new one; an older level won again unlocks nothing.
    if (firstWin) profile.NextLevel();
    ChannelService& service = ChannelService::Of(engine());
    service.ShowAdPoint(ChannelService::AdPoint::Victory);
    service.ReqOperate(3);
}

void WinPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::InGame);
}

void WinPanel::Next() {
    engine().timeScale = 1;
    // Paying comes first: if it fails, neither the level nor the scene changes.
    if (!LevelTicket::Pay(engine())) return;
    LevelTicket::Advance(engine());
    engine().LoadScene("LoadScene");
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::InGame);
}

engine::Routine WinPanel::CountCoins() {
    const double start = engine().unscaledTime();
    for (;;) {
        // Capped at 1 so a late frame cannot show too much: with 50 coins, half a second gives
        // "+25" and the end exactly "+50". The text is written before the exit test, so the full
        // sum always appears.
        double t = std::min(1.0, (engine().unscaledTime() - start) / kCountTime);
        if (coinsText) coinsText->text = "+" + std::to_string(static_cast<int>(rewardCoins * t));
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}
