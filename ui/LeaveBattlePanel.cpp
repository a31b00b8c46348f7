/*
 * Wires the restart and home buttons and carries out both ways of leaving a battle. Each restores
 * normal time, requests a loading scene and then reports an ad point; a restart must first be paid
 * for through LevelTicket.
 */
#include "ui/LeaveBattlePanel.h"

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/LevelTicket.h"

void LeaveBattlePanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("restartBtn", restartBtn)("homeBtn", homeBtn);
}

void LeaveBattlePanel::Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // `action` is captured by value because the listener outlives this call.
    button->onClick.AddListener([this, action] {
        action();
        BKMusic::Play(engine(), "Sounds/Button");
    });
}

void LeaveBattlePanel::Init() {
    Bind(restartBtn.get(), [this] { Restart(); });
    Bind(homeBtn.get(), [this] { GoHome(); });
}

void LeaveBattlePanel::Restart() {
    engine().timeScale = 1;
    // With no energy left Pay opens the energy panel, and no scene is loaded.
    if (!LevelTicket::Pay(engine())) return;
    engine().LoadScene("LoadScene");
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::InGame);
}

void LeaveBattlePanel::GoHome() {
    engine().timeScale = 1;
    engine().LoadScene("LoadHomeScene");
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Home);
}
