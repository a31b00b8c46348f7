/*
 * Draws the home screen's coins and energy from the profile and opens the level select or the
 * energy panel from its buttons. Init seeds the profile and draws both numbers; after that Update
 * lets the profile refill by time and redraws what the passing time changes.
 */
#include "ui/MainPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/BrawnPanel.h"
#include "ui/LevelPanel.h"
#include "ui/PanelText.h"
#include "ui/framework/UIManager.h"

ENGINE_REGISTER_COMPONENT(MainPanel)

void MainPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("coins", coins)("brawns", brawns)("brawnsTime", brawnsTime)("playOneBtn", playOneBtn)("brawnBtn",
                                                                                            brawnBtn);
}

void MainPanel::Init() {
    // Seeding comes before ChangeCoins and ChangeBrawn below, so a first run shows the seeded
    // numbers.
    BrawnManager::Instance(engine()).SeedFirstRun();
    PanelText::Set(gameObject(), "Form/Title", "守住每一条小路", "Hold every lane");
    PanelText::Set(gameObject(), "Form/PlayButton/Label", "开始", "PLAY");
    if (playOneBtn)
        playOneBtn->onClick.AddListener([this] {
            UIManager::ShowPanel<LevelPanel>(engine());
            BKMusic::Play(engine(), "Sounds/Button");
        });
    if (brawnBtn)
        brawnBtn->onClick.AddListener([this] {
            UIManager::ShowPanel<BrawnPanel>(engine());
            BKMusic::Play(engine(), "Sounds/Button");
        });
    ChangeCoins();
    ChangeBrawn();
}

void MainPanel::Update() {
    BrawnManager& profile = BrawnManager::Instance(engine());
    timeSpan = profile.RefillByTime();
    if (brawnsTime) brawnsTime->text = ClockText(timeSpan);
    // The energy text is redrawn only when the span has passed BrawnsTime; on other frames just
    // the clock's text is written.
    if (timeSpan > profile.BrawnsTime) ChangeBrawn();
}

std::string MainPanel::ClockText(int64_t seconds) {
    // Only the local copy is clamped; timeSpan itself keeps the negative value.
    if (seconds < 0) seconds = 0;  // a stamp from the future: the clock waits at 0:0
    // Whole hours drop out: 3725 s is 62 minutes and 5 seconds, and 62 % 60 leaves 2, so the text
    // is "2:5".
    return std::to_string(seconds / 60 % 60) + ":" + std::to_string(seconds % 60);
}

void MainPanel::ChangeCoins() {
    if (coins) coins->text = std::to_string(BrawnManager::Instance(engine()).Coins());
}

void MainPanel::ChangeBrawn() {
    BrawnManager& profile = BrawnManager::Instance(engine());
    int now = profile.Brawns();
    if (brawns) brawns->text = std::to_string(now) + "/" + std::to_string(profile.BrawnsMax);
    // Energy above the maximum hides the clock as well, just as a full 10/10 does.
    if (brawnsTime) brawnsTime->gameObject().SetActive(now < profile.BrawnsMax);
}

void MainPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Home);
}

void MainPanel::HidePanel(std::function<void()> cellBack) {
    gameObject().SetActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}
