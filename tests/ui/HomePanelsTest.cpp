/*
 * Checks the energy and coin display of the home panel, the energy panel's video reward and the
 * way to the level select. Prefs and the fixed clock are set before Open where a case needs a used
 * profile; otherwise the panel opens on a fresh one and seeds it. Moving the clock and stepping a
 * frame is enough to bring energy and countdown up to date. Two cases call the text helpers
 * directly with edge values.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/DateTime.h"
#include "engine/ui/Text.h"
#include "ui/home/BrawnPanel.h"
#include "ui/LevelPanel.h"
#include "ui/home/MainPanel.h"

namespace {

struct Home : MenuWorld {
    MainPanel* home = nullptr;
    // Leaves the prefs alone, so the case decides whether the profile is fresh or already seeded.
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

TEST_F(Home, BelowFullTheClockCountsDownToTheNextPointAndARefillShowsAtOnce) {
    prefs.SetInt("FirstTestValue", 1);
    prefs.SetInt("TestBrawns", 7);
    prefs.SetInt("TestCoins", 1234);
    // The running period starts at this moment. With 247 of its 300 seconds gone, 53 are left,
    // shown as 0:53.
    prefs.SetString("TestBrawnsTime", clock.Now().IsoText());
    clock.Advance(247);
    Open();
    EXPECT_EQ(home->coins->text, "1234");
    EXPECT_TRUE(ClockShown());
    EXPECT_EQ(home->brawnsTime->text, "0:53");
    EXPECT_EQ(home->brawns->text, "7/10");
    // Brings the total to 650 seconds: two periods of 300 add two points to the 7, and the
    // remaining 50 seconds are lost.
    clock.Advance(650 - 247);
    Frames();
    EXPECT_EQ(home->brawns->text, "9/10");  // two whole periods; the rest is dropped
    EXPECT_EQ(home->brawnsTime->text, "5:00");  // the period starts again at the refill
    clock.Advance(3);
    Frames();
    EXPECT_EQ(home->brawnsTime->text, "4:57");
}

TEST_F(Home, TheClockShowsTheTimeLeftAsMinutesAndTwoDigitSeconds) {
    // The time is held between 0 and the period, so -5 reads 0:00 and 900 reads 5:00.
    struct Case {
        int64_t left;
        const char* text;
    } cases[] = {{245, "4:05"}, {300, "5:00"}, {60, "1:00"}, {9, "0:09"}, {0, "0:00"}, {-5, "0:00"}, {900, "5:00"}};
    for (const Case& c : cases) EXPECT_EQ(MainPanel::ClockText(c.left, 300), c.text) << c.left;
}

TEST_F(Home, EnergyPastTheMaximumReadsFullWithTheExtraPointsAfter) {
    // The first number stops at the maximum and the excess follows it: 30 of 10 gives 10/10 +20.
    struct Case {
        int energy;
        const char* text;
    } cases[] = {{0, "0/10"}, {7, "7/10"}, {10, "10/10"}, {11, "10/10 +1"}, {30, "10/10 +20"}};
    for (const Case& c : cases) EXPECT_EQ(BrawnPanel::EnergyText(c.energy, 10), c.text) << c.energy;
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
    EXPECT_TRUE(Said("alert Failed to collect energy!"));
    EXPECT_EQ(Profile().Brawns(), 10);
    // After a failed video the panel stays up for another try; after a paid one it closes by
    // itself.
    EXPECT_TRUE(Up<BrawnPanel>());

    ChannelService::Of(*engine).config.rewarded = true;
    ASSERT_TRUE(Press(panel.freeBtn.get()));
    Frames(2);
    // The reward is not cut off at the maximum: 10 and 10 make 20, and the home panel shows it at
    // once.
    EXPECT_EQ(Profile().Brawns(), 20);
    EXPECT_EQ(home->brawns->text, "10/10 +10");
    EXPECT_TRUE(Said("alert Congratulations! You got 10 energy!"));
    RunFor(0.6);
    EXPECT_FALSE(Up<BrawnPanel>());
}

}  // namespace
