/*
 * Plays a battle scene up to a panel that halts it, then checks how time and the battle carry on.
 * Both the pause panel and the defeat panel bring the time scale to 0, which stops battle time but
 * not unscaled time. Waits after a click therefore run on unscaled time, while the battle clock is
 * read separately. One test resumes the same battle, the other replaces it and must look up the
 * new scene afterwards.
 */
#include <gtest/gtest.h>

#include "../battle/BattleScene.h"
#include "battle/GamePanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/LostPanel.h"
#include "ui/PausePanel.h"
#include "ui/framework/UIManager.h"

namespace {

// The end is fixed in unscaled time, so the wait also finishes at time scale 0, where a wait on
// time() would loop forever. The 1e-9 keeps rounding in the summed steps from costing an extra
// frame.
void StepUnscaled(engine::Engine& e, double seconds) {
    for (double t = e.unscaledTime() + seconds; e.unscaledTime() + 1e-9 < t;) e.Step(1.0f / 60);
}

TEST(BattleStopPanel, PauseStopsTheBattleWhileItsPopInPlaysAndResumeGivesTimeBack) {
    BattleScene b;
    GameScene& scene = b.Load();
    scene.StartGame({0, 1, 2, 3, 4}, {});
    b.RunUntil(8);
    GamePanel* hud = UIManager::Find<GamePanel>(*b.engine);
    ASSERT_TRUE(hud && hud->pauseBtn);
    ASSERT_TRUE(hud->pauseBtn->Click());
    auto* pause = UIManager::Find<PausePanel>(*b.engine);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(b.engine->timeScale, 0);
    double before = b.engine->time();
    StepUnscaled(*b.engine, 0.4);
    EXPECT_EQ(b.engine->time(), before);                 // the battle stands still
    EXPECT_FLOAT_EQ(pause->panelCanvasGroup->alpha, 1);  // while the panel faded in
    EXPECT_FLOAT_EQ(pause->formTransForm->transform().localScale.x, 1);
    ASSERT_TRUE(pause->resumeBtn && pause->resumeBtn->Click());
    EXPECT_EQ(b.engine->timeScale, 1);
    StepUnscaled(*b.engine, 0.6);
    EXPECT_EQ(UIManager::Find<PausePanel>(*b.engine), nullptr);  // slid out, then destroyed
    EXPECT_TRUE(b.Logged("删除面板"));
    EXPECT_GT(b.engine->time(), before);
}

TEST(BattleStopPanel, PlayingAgainStartsTheSameLevelFreshWithTheSameChoice) {
    BattleScene b;
    // Edited before Load, so the scene starts from the changed entry. Index 1 is the second level,
    // the one Load(2) plays.
    b.content.Edit("data/levels.json", [](nlohmann::json& j) {
        j["levels"][1]["listSwamp"] = {{{"monterId", 2}, {"lastTime", 0}}};  // a brute outlasts the cannon
    });
    GameScene& first = b.Load(2);
    first.StartGame({4, 3, 2, 1, 0}, {2});
    while (!UIManager::Find<LostPanel>(*b.engine) && b.engine->unscaledTime() < 150) b.engine->Step(1.0f / 60);
    // The loop above gives up after 150 s of unscaled time, so a battle that is not lost fails
    // here instead of hanging.
    auto* lost = UIManager::Find<LostPanel>(*b.engine);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(b.engine->timeScale, 0);
    first.sunNumber = 7;  // marks the old battle
    ASSERT_TRUE(lost->restartBtn && lost->restartBtn->Click());
    lost->restartBtn->Click();  // a second press changes nothing
    StepUnscaled(*b.engine, 1);
    GameScene* again = GameScene::Instance(*b.engine);
    ASSERT_NE(again, nullptr);
    // 300 instead of the 7 written above shows a newly built scene, not the old one set running
    // again.
    EXPECT_EQ(again->sunNumber, 300);
    EXPECT_EQ(again->level, 1);
    EXPECT_EQ(again->listPlantSelected, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(again->listMagicSeleted, (std::vector<int>{2}));
    EXPECT_EQ(b.engine->timeScale, 1);
    EXPECT_EQ(UIManager::Find<LostPanel>(*b.engine), nullptr);
    EXPECT_EQ(std::count(b.logs.begin(), b.logs.end(), "replay: the level starts again"), 1);
    // The new battle runs its own opening and shows a fresh HUD.
    StepUnscaled(*b.engine, 8);
    GamePanel* hud = UIManager::Find<GamePanel>(*b.engine);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->gameObject().activeSelf());
    EXPECT_EQ(hud->SunText(), "300");
}

}  // namespace
