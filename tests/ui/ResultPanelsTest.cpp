/*
 * Plays the panels that end or interrupt a battle and checks what their buttons do to the profile,
 * the scene and the speed of time. SetUp starts a battle on level 3, and each test then shows a
 * panel over it, presses a button and steps frames before reading the outcome. Outcomes are read
 * from the profile, the stored prefs, the list of loaded scenes and the requests sent to the
 * channel service. Tests that loop over several buttons reset the state these share before or
 * after each round, so that one round cannot satisfy the checks of the next.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/ui/Text.h"
#include "ui/home/BrawnPanel.h"
#include "ui/LostPanel.h"
#include "ui/PausePanel.h"
#include "ui/SelectPanel.h"
#include "ui/WinPanel.h"

namespace {

struct ResultPanels : MenuWorld {
    GameScene* scene = nullptr;
    void SetUp() override {
        scene = &Battle(3);
        // Five plants and no skills. Starting the battle also sends the selection panel away, and
        // the second that follows gives it time to slide out before a test shows its own panel.
        scene->StartGame({0, 1, 2, 3, 4}, {});
        RunFor(1);
    }
    void Energy(int n) { Profile().Brawns(n); }
};

TEST_F(ResultPanels, VictoryOnTheHighestUnlockedLevelUnlocksOneAndOnAnOlderLevelNone) {
    // The count rises by one when the level won is at or above it: 3 of 3 gives 4, and 5 with only
    // 4 unlocked gives 5. Winning level 2 with 3 unlocked leaves 3. Level 10 is the last, yet
    // winning it still moves the count on to 11.
    struct Case {
        int level, unlocked, after;
    } cases[] = {{3, 3, 4}, {2, 3, 3}, {10, 10, 11}, {5, 4, 5}};
    for (const Case& c : cases) {
        Profile().Levels(c.unlocked);
        Profile().tempLevelId = c.level;
        Show<WinPanel>();
        EXPECT_EQ(Profile().Levels(), c.after) << "level " << c.level << " of " << c.unlocked;
        EXPECT_EQ(prefs.GetInt("TestLevels"), c.after);
        UIManager::HidePanel<WinPanel>(*engine);
        // The hidden panel needs this time to slide out, so that the next round shows a fresh one
        // and its victory is counted again.
        RunFor(0.6);
    }
    EXPECT_EQ(engine->timeScale, 1);  // the battle goes on behind the result
    EXPECT_TRUE(Said("point victory"));
    EXPECT_TRUE(Said("operation 3"));
}

TEST_F(ResultPanels, VictoryPaysItsCoinsAtOnceAndCountsThemUpOnThePanel) {
    Profile().Levels(3);
    Profile().Coins(40);
    Profile().tempLevelId = 3;
    WinPanel& win = Show<WinPanel>();
    EXPECT_EQ(prefs.GetInt("TestCoins"), 40 + 130);  // level 3's first win: 50 + 30 + 50, stored at once
    // Halfway through the count the text must lie strictly between the ends, which tells a running
    // count from one that jumps straight to the total.
    RunFor(WinPanel::kCountTime / 2);
    ASSERT_TRUE(win.coinsText);
    // The text starts with a plus sign, as in +130, and substr(1) drops it before the number is
    // read.
    int halfway = std::stoi(win.coinsText->text.substr(1));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 130);
    RunFor(WinPanel::kCountTime);
    EXPECT_EQ(win.coinsText->text, "+130");
    UIManager::HidePanel<WinPanel>(*engine);
    RunFor(0.6);

    Profile().tempLevelId = 2;  // an older level won again pays without the first win's bonus
    Show<WinPanel>();
    // The first win left 40 + 130 = 170 coins; level 2 adds 70, which makes 240.
    EXPECT_EQ(prefs.GetInt("TestCoins"), 170 + 70);
}

// The buttons that cost energy, each pressed on its panel.
struct Paying {
    const char* what;
    // Shows the panel as well as returning its button, so calling it is what puts the panel on the
    // screen.
    engine::Button* (*press)(ResultPanels&);
    int levelAfter;  // from level 10
};

engine::Button* WinNext(ResultPanels& w) {
    return w.Show<WinPanel>().nextBtn.get();
}
engine::Button* WinRestart(ResultPanels& w) {
    return w.Show<WinPanel>().restartBtn.get();
}
engine::Button* LostRestart(ResultPanels& w) {
    return w.Show<LostPanel>().restartBtn.get();
}
engine::Button* PauseRestart(ResultPanels& w) {
    return w.Show<PausePanel>().restartBtn.get();
}

const Paying kPaying[] = {{"victory next", WinNext, 1},
                          {"victory restart", WinRestart, 10},
                          {"defeat restart", LostRestart, 10},
                          {"pause restart", PauseRestart, 10}};

TEST_F(ResultPanels, EachPayingButtonSpendsOneEnergyAndLoadsTheLevel) {
    for (const Paying& p : kPaying) {
        Energy(4);
        Profile().tempLevelId = 10;
        // Emptied so that the comparison below sees just the loads this press caused; a second
        // load would fail it too.
        scenes.clear();
        ASSERT_TRUE(Press(p.press(*this))) << p.what;
        EXPECT_EQ(engine->timeScale, 1) << p.what;
        Frames();
        EXPECT_EQ(scenes, (std::vector<std::string>{"LoadScene"})) << p.what;
        EXPECT_EQ(Profile().Brawns(), 3) << p.what;
        EXPECT_EQ(Profile().tempLevelId, p.levelAfter) << p.what;  // next after the last is the first
        EXPECT_TRUE(Said("point inGame")) << p.what;
        // Drops the recorded requests, or the inGame point of this button would still be found
        // when the next one is checked.
        service.clear();
    }
}

TEST_F(ResultPanels, WithNoEnergyEachPayingButtonOpensTheEnergyPanelAndLoadsNothing) {
    for (const Paying& p : kPaying) {
        Energy(0);
        Profile().tempLevelId = 10;
        ASSERT_TRUE(Press(p.press(*this))) << p.what;
        Frames(3);
        // The last scene loaded is still the battle, so the press started no loading.
        EXPECT_TRUE(scenes.back() == "GameScene") << p.what;
        EXPECT_TRUE(Up<BrawnPanel>()) << p.what;
        EXPECT_EQ(Profile().Brawns(), 0) << p.what;
        EXPECT_EQ(Profile().tempLevelId, 10) << p.what;
        EXPECT_EQ(engine->timeScale, 1) << p.what;
        // Taken away before the next round, so that finding the energy panel there proves that the
        // next button opened it.
        UIManager::HidePanel<BrawnPanel>(*engine);
        RunFor(0.6);
    }
}

TEST_F(ResultPanels, DefeatNextSkipsTheLevelForAWatchedVideoWithoutEnergyOrUnlock) {
    Energy(0);
    Profile().Levels(3);
    LostPanel& lost = Show<LostPanel>();
    EXPECT_TRUE(Said("point defeat"));
    EXPECT_TRUE(Said("operation 4"));
    ASSERT_TRUE(Press(lost.nextBtn.get()));
    EXPECT_TRUE(Said("video Next"));
    EXPECT_TRUE(Said("point inGame"));  // at once, before the answer
    // The level is unchanged right after the press; it moves from 3 to 4 in the frames that
    // follow, once the video has been answered.
    EXPECT_EQ(Profile().tempLevelId, 3);
    Frames(2);
    EXPECT_EQ(scenes.back(), "LoadScene");
    EXPECT_EQ(Profile().tempLevelId, 4);
    EXPECT_EQ(Profile().Brawns(), 0);
    EXPECT_EQ(Profile().Levels(), 3);
    EXPECT_FALSE(Up<BrawnPanel>());
}

TEST_F(ResultPanels, AFailedDefeatVideoLeavesThePlayerOnThePanelWithTheAlert) {
    // Makes the service answer that the video was not watched to the end.
    ChannelService::Of(*engine).config.rewarded = false;
    Energy(5);
    LostPanel& lost = Show<LostPanel>();
    ASSERT_TRUE(Press(lost.nextBtn.get()));
    Frames(3);
    EXPECT_TRUE(Said("alert Failed to next level!"));
    EXPECT_EQ(scenes.back(), "GameScene");
    EXPECT_TRUE(Up<LostPanel>());
    EXPECT_EQ(Profile().tempLevelId, 3);
    EXPECT_EQ(Profile().Brawns(), 5);
}

TEST_F(ResultPanels, PauseFreezesTheBattleAndResumeRestoresIt) {
    PausePanel& pause = Show<PausePanel>();
    EXPECT_EQ(engine->timeScale, 0);
    EXPECT_TRUE(Said("point pause"));
    double battleTime = engine->time();
    RunFor(1);
    // Exact equality is right for a double here: with a time scale of 0, each of the frames adds
    // nothing to the scaled time.
    EXPECT_EQ(engine->time(), battleTime);
    ASSERT_TRUE(Press(pause.resumeBtn.get()));
    EXPECT_EQ(engine->timeScale, 1);
    RunFor(0.6);
    EXPECT_FALSE(Up<PausePanel>());
    EXPECT_GT(engine->time(), battleTime);
}

TEST_F(ResultPanels, HomeFromEveryPanelLoadsTheHomeSceneAtNormalSpeed) {
    // Lambdas without captures convert to plain function pointers, so the three can share one
    // array.
    engine::Button* (*homes[])(ResultPanels&) = {
        [](ResultPanels& w) { return w.Show<WinPanel>().homeBtn.get(); },
        [](ResultPanels& w) { return w.Show<LostPanel>().homeBtn.get(); },
        [](ResultPanels& w) { return w.Show<PausePanel>().homeBtn.get(); }};
    for (auto home : homes) {
        Energy(0);  // going home costs nothing
        scenes.clear();
        ASSERT_TRUE(Press(home(*this)));
        EXPECT_EQ(engine->timeScale, 1);
        Frames();
        EXPECT_EQ(scenes, (std::vector<std::string>{"LoadHomeScene"}));
        EXPECT_TRUE(Said("point home"));
        EXPECT_FALSE(Up<BrawnPanel>());
        // The press has left the battle for the home loading scene, so the next panel needs a new
        // battle to be shown over.
        scene = &Battle(3);
    }
}

}  // namespace
