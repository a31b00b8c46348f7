/*
 * Checks the home panel's energy, coins and refill clock, and the energy panel opened over it.
 * Time comes from the fixture's fixed clock, so a test moves it by exact seconds and then steps a
 * frame for the panel to notice. Saved values are put in the prefs before the panel opens, since
 * opening is what reads or seeds the profile.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/DateTime.h"
#include "engine/ui/Text.h"
#include "ui/BrawnPanel.h"
#include "ui/LevelPanel.h"
#include "ui/MainPanel.h"

namespace {

// Open must run before ClockShown, which follows the home pointer that is null until then.
struct Home : MenuWorld {
    MainPanel* home = nullptr;
    void Open() {
        engine->LoadSceneNow("Empty");
        home = &Show<MainPanel>();
    }
    bool ClockShown() const { return home->brawnsTime->gameObject().activeSelf(); }
};

TEST_F(Home, AFreshProfileIsSeededAndShowsFullEnergyWithoutTheClock) {
    Open();
    EXPECT_EQ(home->brawns->text, "10/10");
    EXPECT_EQ(home->coins->text, "0");
    EXPECT_FALSE(ClockShown());
    EXPECT_EQ(Profile().Levels(), 1);
    EXPECT_EQ(prefs.GetInt("FirstTestValue"), 1);
    EXPECT_TRUE(Said("point home"));
}

TEST_F(Home, BelowFullTheClockCountsFromTheStampAndARefillShowsAtOnce) {
    prefs.SetInt("FirstTestValue", 1);
    prefs.SetInt("TestBrawns", 7);
    prefs.SetInt("TestCoins", 1234);
    prefs.SetString("TestBrawnsTime", clock.Now().IsoText());
    // 247 s is 4 * 60 + 7, hence "4:7", and is still too short for a refill, so the energy stays
    // at 7.
    clock.Advance(247);
    Open();
    EXPECT_EQ(home->coins->text, "1234");
    EXPECT_TRUE(ClockShown());
    EXPECT_EQ(home->brawnsTime->text, "4:7");
    EXPECT_EQ(home->brawns->text, "7/10");
    // Brings the total since the stamp to 650 s. In the refill frame the clock still reads 10:50
    // from the old stamp; 3 s later it reads 0:3, so the refill moved the stamp to its own moment.
    clock.Advance(650 - 247);
    Frames();
    EXPECT_EQ(home->brawns->text, "9/10");  // two whole periods; the rest is dropped
    EXPECT_EQ(home->brawnsTime->text, "10:50");
    clock.Advance(3);
    Frames();
    EXPECT_EQ(home->brawnsTime->text, "0:3");
}

TEST_F(Home, TheClockShowsMinutesAndSecondsWithoutLeadingZeros) {
    // Hours are dropped: 3725 s is 62 min 5 s, and 62 wraps to 2. A negative span, such as from a
    // clock set back, reads as zero.
    struct Case {
        int64_t seconds;
        const char* text;
    } cases[] = {{0, "0:0"}, {247, "4:7"}, {600, "10:0"}, {3725, "2:5"}, {-5, "0:0"}};
    for (const Case& c : cases) EXPECT_EQ(MainPanel::ClockText(c.seconds), c.text) << c.seconds;
}

TEST_F(Home, PlayOpensTheLevelSelect) {
    Open();
    ASSERT_TRUE(Press(home->playOneBtn.get()));
    EXPECT_TRUE(Up<LevelPanel>());
}

TEST_F(Home, TheEnergyVideoAddsTenBeyondTheMaximumAndAFailedOneNothing) {
    Open();
    BrawnPanel& panel = Show<BrawnPanel>();
    EXPECT_EQ(panel.brawns->text, "10/10");
    EXPECT_TRUE(Said("point common"));
    ChannelService::Of(*engine).config.rewarded = false;
    ASSERT_TRUE(Press(panel.freeBtn.get()));
    Frames(2);
    EXPECT_TRUE(Said("alert Failed to collect brawns!"));
    EXPECT_EQ(Profile().Brawns(), 10);
    EXPECT_TRUE(Up<BrawnPanel>());

    // The failed try left the panel open, so the same button works again. 10 + 10 gives 20, and
    // the home panel behind shows it without being reopened.
    ChannelService::Of(*engine).config.rewarded = true;
    ASSERT_TRUE(Press(panel.freeBtn.get()));
    Frames(2);
    EXPECT_EQ(Profile().Brawns(), 20);
    EXPECT_EQ(home->brawns->text, "20/10");
    EXPECT_TRUE(Said("alert Congratulations on successfully get 10 brawns!"));
    RunFor(0.6);
    EXPECT_FALSE(Up<BrawnPanel>());
}

}  // namespace
