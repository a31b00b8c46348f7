/*
 * Joins the battle core to the panels, the profile and the sound and channel services. LevelToPlay
 * turns the profile's level number into one counted from zero, so level 1 becomes 0. Opening runs
 * the timed start on the core, and the remaining hooks show the sun counter and the outcome.
 */
#include "battle/CurrentFlowHost.h"

#include "battle/GamePanel.h"
#include "battle/GameScene.h"
#include "battle/HintHand.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lane/BattleEvents.h"
#include "panelkit/LanguageState.h"
#include "panelkit/MsgPanel.h"
#include "panelkit/PanelNames.h"
#include "panelkit/UIManager.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"

ENGINE_REGISTER_COMPONENT(CurrentFlowHost)

int CurrentFlowHost::LevelToPlay() { return BrawnManager::Instance(engine()).tempLevelId - 1; }

void CurrentFlowHost::OpenSelection() { UIManager::ShowPanel(engine(), PanelNames::kSelectPanel); }

void CurrentFlowHost::FirstFrame(bool started) {
    // A battle already started from the command line skips the selection this hint is about.
    if (!started)
        if (auto* msg = UIManager::ShowPanel<MsgPanel>(engine()))
            msg->SetMessage(PickText(engine(), "选择你的植物和技能!对抗消灭怪物们!",
                                     "Choose your plants and skills! Fight and eliminate monsters!"));
    // Runs for a started battle too; only the hint above is skipped then.
    StartRoutine(ShowAd());
}

engine::Routine CurrentFlowHost::ShowAd() {
    co_await engine::Wait(1);
    ChannelService::Of(engine()).ReqOperate(2);
}

engine::Routine CurrentFlowHost::Opening() {
    GameScene* core = Core();
    // Without a core the whole opening ends here: no HUD and no fight.
    if (!core) co_return;
    // The waits add up from here: the cannons appear at 6 s, the HUD at 7 s and the fight begins
    // at 12 s.
    co_await engine::Wait(2);
    core->PanCamera("left");
    core->ShowPreview();
    co_await engine::Wait(2);
    core->PanCamera("right");
    co_await engine::Wait(2);
    core->RevealCannons();
    co_await engine::Wait(1);
    engine::Log("初始化游戏UI内容");
    if (GamePanel* hud = UIManager::ShowPanel<GamePanel>(engine())) hud->InitSkill(core->listMagicSeleted);
    // The hint hand belongs to the HUD, so this has to follow the ShowPanel call above.
    if (HintHand::Wanted(engine()))
        if (GamePanel* hud = UIManager::GetPanel<GamePanel>(engine()); hud && hud->hintHand)
            if (auto* hint = hud->hintHand->GetComponent<HintHand>()) hint->Show();
    co_await engine::Wait(5);
    core->BeginFight();
    BKMusic::Play(engine(), "Sounds/Bell");
    core->StartSkySun();
}

// Both arguments are ignored, because the HUD reads the counter from the core itself. With no HUD
// open nothing happens.
void CurrentFlowHost::ShowSun(int, int) {
    if (GamePanel* hud = UIManager::GetPanel<GamePanel>(engine())) hud->RefSunNum();
}

void CurrentFlowHost::Victory() {
    UIManager::ShowPanel(engine(), PanelNames::kWinPanel);
    BattleEvents::Of(engine()).Victory();
}

void CurrentFlowHost::Defeat() {
    UIManager::ShowPanel(engine(), PanelNames::kLostPanel);
    BattleEvents::Of(engine()).Defeat();
}
