/*
 * Presses the back key through BackKey::Press and checks both the result it returns and what is
 * left on screen. The battle case takes its engine from BattleScene, while the others share a
 * fixture that steps a bare engine over the source tree's content. Simulated time has to pass
 * between some steps, because a panel that has been told to close stays findable until it has slid
 * out.
 */
#include "ui/BackKey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../battle/BattleScene.h"
#include "engine/Engine.h"
#include "ui/PausePanel.h"
#include "ui/RewardBreak.h"
#include "ui/ServicePage.h"
#include "ui/ServiceScreens.h"
#include "panelkit/MsgPanel.h"
#include "panelkit/UIManager.h"

namespace {

using Result = BackKey::Result;

TEST(BackKey, InABattleUnderWayItPausesAndAgainItResumes) {
    BattleScene b;
    GameScene& scene = b.Load();
    EXPECT_EQ(BackKey::Press(*b.engine), Result::Nothing);  // the selection: the battle has not begun
    scene.StartGame({0, 1, 2, 3, 4}, {});
    b.RunUntil(8);  // the HUD is in
    EXPECT_EQ(BackKey::Press(*b.engine), Result::Paused);
    ASSERT_NE(UIManager::Find<PausePanel>(*b.engine), nullptr);
    EXPECT_EQ(b.engine->timeScale, 0);
    b.RunUntil(8.5);
    EXPECT_EQ(BackKey::Press(*b.engine), Result::Closed);
    EXPECT_EQ(b.engine->timeScale, 1);
    b.RunUntil(9.5);
    EXPECT_EQ(UIManager::Find<PausePanel>(*b.engine), nullptr);
}

struct BackKeyElsewhere : testing::Test {
    engine::Engine world{{std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"}};
    void Run(double seconds) {
        // The small tolerance keeps rounding from adding a frame: half a second is 30 steps of
        // 1/60.
        for (double end = world.unscaledTime() + seconds; world.unscaledTime() + 1e-9 < end;) world.Step(1.0 / 60);
    }
};

// One press, one panel: the one on top, and not one already on its way out.
TEST_F(BackKeyElsewhere, EachPressClosesTheTopmostOpenPanel) {
    UIManager::ShowPanel<MsgPanel>(world);
    UIManager::ShowPanel<ServicePage>(world);
    Run(0.5);
    EXPECT_EQ(BackKey::Press(world), Result::Closed);
    EXPECT_NE(UIManager::Find<MsgPanel>(world), nullptr);
    EXPECT_EQ(BackKey::Press(world), Result::Closed);  // at once: the page still slides out
    // No frame has run since the first press, so both panels are on their way out and neither
    // counts as open.
    EXPECT_EQ(BackKey::Press(world), Result::Nothing);
    Run(1);
    EXPECT_EQ(UIManager::Find<ServicePage>(world), nullptr);
    EXPECT_EQ(UIManager::Find<MsgPanel>(world), nullptr);
}

TEST_F(BackKeyElsewhere, TheScreensThatCarryTheFlowStay) {
    // The loop itself hides nothing, so later rounds start from whatever earlier ones left up.
    for (const char* name : {"WinPanel", "LostPanel", "SelectPanel"}) {
        ASSERT_NE(UIManager::ShowPanel(world, name), nullptr) << name;
        Run(0.5);
        EXPECT_EQ(BackKey::Press(world), Result::Nothing) << name;
        Run(1);
        EXPECT_NE(UIManager::Find(world, name), nullptr) << name;
    }
}

TEST_F(BackKeyElsewhere, ARewardBreakClosedByTheKeyGrantsNothing) {
    ServiceScreens screens(world, nullptr);
    ChannelService::Of(world).presenter = &screens;
    std::vector<bool> answers;
    ChannelService::Of(world).ShowVideo("Coins", [&](bool watched) { answers.push_back(watched); });
    Run(1);
    EXPECT_EQ(BackKey::Press(world), Result::Closed);
    // Waiting out the full length of the break shows that no second answer follows the early
    // false.
    Run(RewardBreak::kSeconds);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The presenter is a plain pointer to a local, and the world outlives this body, so it is
    // cleared before screens goes away.
    ChannelService::Of(world).presenter = nullptr;
}

}  // namespace
