/*
 * Tests the level select: which buttons can be played, what starting a level costs, how pages turn
 * and what the unlock video does. Open writes the unlocked count into the profile before the panel
 * is shown, and the helpers then read the state back from the buttons and pages themselves. Level
 * starts are seen through the recorded scene loads, and rewards and page reports through the
 * recorded service requests.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "ui/home/BrawnPanel.h"
#include "ui/LevelPanel.h"

namespace {

struct LevelSelect : MenuWorld {
    LevelPanel* panel = nullptr;
    void Open(int unlocked) {
        Profile().Levels(unlocked);
        engine->LoadSceneNow("Empty");
        panel = &Show<LevelPanel>();
        // Drops the record of the empty scene just loaded, so later checks see only what the panel
        // loads.
        scenes.clear();
    }
    // Reads whether a button can be pressed and also checks that its lock, the second child, shows
    // exactly when it cannot. An index past the end throws.
    bool Playable(size_t i) const {
        engine::Object& b = *panel->levelButtons.at(i).get();
        bool interactable = b.GetComponent<engine::Button>()->interactable;
        bool locked = b.transform.children().at(1)->object().activeSelf();
        EXPECT_NE(interactable, locked) << "button " << i;
        return interactable;
    }
    // Returns the index of the page that is up, or -1 if none is, and fails the test if a second
    // one is found.
    int ActivePage() const {
        int active = -1;
        for (size_t i = 0; i < panel->pages.size(); ++i)
            if (panel->pages[i]->activeSelf()) {
                EXPECT_EQ(active, -1) << "two pages up";
                active = static_cast<int>(i);
            }
        return active;
    }
};

TEST_F(LevelSelect, TheUnlockedLevelsArePlayableAndTheRestLocked) {
    // There are ten buttons, so a count of 11 opens the same ten as 10 does, and 0 opens none.
    struct Case {
        int unlocked;
        size_t open;
    } cases[] = {{1, 1}, {4, 4}, {10, 10}, {11, 10}, {0, 0}};
    for (const Case& c : cases) {
        Open(c.unlocked);
        ASSERT_EQ(panel->levelButtons.size(), 10u);
        for (size_t i = 0; i < 10; ++i)
            EXPECT_EQ(Playable(i), i < c.open) << c.unlocked << " unlocked, button " << i;
        UIManager::HidePanel<LevelPanel>(*engine);
        // The old panel has to be gone before the next round, so that Open brings up a new one
        // with the new count.
        RunFor(0.6);
        ASSERT_FALSE(Up<LevelPanel>());
    }
}

TEST_F(LevelSelect, ALevelCostsOneEnergyAndWithNoneTheEnergyPanelOpensInstead) {
    Open(5);
    Profile().Brawns(0);
    // A value other than the pressed level's, so a refused start that changed the choice would be
    // noticed.
    Profile().tempLevelId = 2;
    // The button at index 3 stands for level 4.
    ASSERT_TRUE(Press(panel->levelButtons[3]));
    Frames();
    EXPECT_TRUE(Up<BrawnPanel>());
    EXPECT_TRUE(scenes.empty());
    EXPECT_EQ(Profile().Brawns(), 0);
    EXPECT_EQ(Profile().tempLevelId, 2);

    Profile().Brawns(2);
    ASSERT_TRUE(Press(panel->levelButtons[3]));
    Frames();
    EXPECT_EQ(scenes, (std::vector<std::string>{"LoadScene"}));
    EXPECT_EQ(Profile().Brawns(), 1);
    // The energy spent is in the prefs as well, not just in the running profile.
    EXPECT_EQ(prefs.GetInt("TestBrawns"), 1);
    EXPECT_EQ(Profile().tempLevelId, 4);
}

TEST_F(LevelSelect, PageTurnsWrapBothWays) {
    Open(1);
    EXPECT_EQ(panel->pageIndex, 0);
    EXPECT_EQ(ActivePage(), 0);
    EXPECT_TRUE(Said("point levelChoice"));
    // With two pages, going back from page 0 lands on 1, and going forward from 1 lands on 0.
    struct Turn {
        engine::Button* button;
        int page;
    } turns[] = {{panel->prevBtn.get(), 1},
                 {panel->prevBtn.get(), 0},
                 {panel->nextBtn.get(), 1},
                 {panel->nextBtn.get(), 0},
                 {panel->nextBtn.get(), 1}};
    for (const Turn& t : turns) {
        // Cleared each time, so the report found below belongs to this turn.
        service.clear();
        ASSERT_TRUE(Press(t.button));
        EXPECT_EQ(panel->pageIndex, t.page);
        EXPECT_EQ(ActivePage(), t.page);
        EXPECT_TRUE(Said("point common"));
    }
}

TEST_F(LevelSelect, AWatchedVideoUnlocksEveryLevelAndAFailedOneNothing) {
    Open(2);
    ChannelService::Of(*engine).config.rewarded = false;
    ASSERT_TRUE(Press(panel->unLockBtn.get()));
    Frames(2);
    EXPECT_TRUE(Said("video Levels"));
    EXPECT_TRUE(Said("alert Unlock level failed!"));
    EXPECT_EQ(Profile().Levels(), 2);
    // With two levels unlocked, index 2 is the first locked button.
    EXPECT_FALSE(Playable(2));

    ChannelService::Of(*engine).config.rewarded = true;
    ASSERT_TRUE(Press(panel->unLockBtn.get()));
    Frames(2);
    EXPECT_TRUE(Said("alert Congratulations on successfully unlocking all levels!"));
    EXPECT_EQ(Profile().Levels(), BrawnManager::MaxLevel);
    for (size_t i = 0; i < 10; ++i) EXPECT_TRUE(Playable(i));
}

TEST_F(LevelSelect, CloseHidesThePanel) {
    Open(1);
    ASSERT_TRUE(Press(panel->CloseBtn.get()));
    // The report goes out at the press, before the panel has slid away.
    EXPECT_TRUE(Said("point home"));
    RunFor(0.6);
    EXPECT_FALSE(Up<LevelPanel>());
}

}  // namespace
