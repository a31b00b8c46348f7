/*
 * Walks the home menu's panels by pressing their buttons in a simulated world and comparing the
 * profile, the stored prefs, the service requests and the log with what is expected. Most cases
 * put prefs, clock or channel settings in place first and then call Open, because the panels take
 * their state from them when shown. Time is stepped by hand, so fades, wheel spins and closing
 * panels end at known moments. The sign-in cases rest on calendar dates set in the fixed clock.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/LuckyWheel.h"
#include "services/BKMusic.h"
#include "ui/home/BrawnPanel.h"
#include "ui/home/ExitPanel.h"
#include "ui/LoadPanel.h"
#include "ui/LoadScene.h"
#include "ui/home/LogoutPanel.h"
#include "ui/home/MainPanel.h"
#include "ui/home/SettingPanel.h"
#include "ui/home/SignPanel.h"
#include "ui/home/TurnPanel.h"
#include "panelkit/TipsPanel.h"

namespace {

struct HomeMenus : MenuWorld {
    MainPanel* home = nullptr;
    void Open() {
        // Marks the profile as already seeded, so the coins and sign-in records a test wrote
        // beforehand stand and an untouched balance starts at 0.
        prefs.SetInt("FirstTestValue", 1);
        engine->LoadSceneNow("Empty");
        home = &Show<MainPanel>();
        // Long enough for the background to finish fading in.
        RunFor(1.2);
    }
    // Reads one child's own active flag by its index. A null object or a missing child counts as
    // not shown.
    static bool Shown(const engine::ObjRef& o, size_t child) {
        return o && o->transform.children().size() > child && o->transform.children()[child]->object().activeSelf();
    }
    // Presses the button of the tip that is up and waits for it to go. It returns false when there
    // is no tip or the button refuses; the answer is kept before the wait because the tip may be
    // gone after it.
    bool TakeTip() {
        auto* tip = UIManager::Find<TipsPanel>(*engine);
        if (!tip) return false;
        Frames();
        bool pressed = Press(tip->getBtn.get());
        RunFor(0.6);
        return pressed;
    }
};

TEST_F(HomeMenus, TheChannelDecidesMoreGamesAndPrivacyAndTheBackgroundFadesInToItsPicture) {
    ChannelService::Of(*engine).config.channel.moreGames = true;
    // The picture has to be on offer before the panel is shown, since the request for it goes out
    // as the panel opens.
    ChannelService::Of(*engine).config.images[3] = true;
    prefs.SetInt("FirstTestValue", 1);
    engine->LoadSceneNow("Empty");
    MainPanel& panel = Show<MainPanel>();
    Frames();
    EXPECT_TRUE(panel.moveBtn->gameObject().activeSelf());
    EXPECT_FALSE(panel.privacyBtn->gameObject().activeSelf());
    engine::Image& bg = *panel.bgImg.get();
    EXPECT_EQ(bg.sprite.path, "sprites/ui/custom3");
    // Two frames in, the fade has barely begun. Red is already at full, so the picture fades
    // through its alpha and not up from black.
    EXPECT_LT(bg.color.a, 0.5f);
    EXPECT_EQ(bg.color.r, 1.0f);
    RunFor(1.1);
    EXPECT_FLOAT_EQ(bg.color.a, 1.0f);
    EXPECT_TRUE(Said("image 3"));
}

TEST_F(HomeMenus, WithoutAPictureFromTheServiceTheBackgroundSaysSoAndStillFadesIn) {
    Open();
    // The log line is Chinese for "main menu page picture not obtained"; the sprite below is then
    // the built-in backdrop.
    EXPECT_TRUE(Logged("未获得主菜单页面图片"));
    EXPECT_FLOAT_EQ(home->bgImg->color.a, 1.0f);
    EXPECT_EQ(home->bgImg->sprite.path, "sprites/ui/HomeBackdrop");
}

TEST_F(HomeMenus, EachButtonOpensItsPanelOrPageAndClicks) {
    ChannelService::Of(*engine).config.channel.moreGames = true;
    ChannelService::Of(*engine).config.channel.privacy = true;
    Open();
    // The table copies button pointers out of the open panel, so it can be filled only after Open.
    struct Case {
        engine::Button* button;
        const char* opens;
    } cases[] = {{home->signBtn.get(), "SignPanel"}, {home->turnBtn.get(), "TurnPanel"},
                 {home->brawnBtn.get(), "BrawnPanel"}, {home->playOneBtn.get(), "LevelPanel"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Press(c.button)) << c.opens;
        EXPECT_NE(UIManager::Find(*engine, c.opens), nullptr) << c.opens;
        // Each panel is hidden and given time to leave before the next button is tried.
        UIManager::HidePanel(*engine, c.opens);
        RunFor(0.6);
    }
    ASSERT_TRUE(Press(home->privacyBtn.get()));
    ASSERT_TRUE(Press(home->moveBtn.get()));
    // The trailing space is part of the match: the recorder joins kind and argument with a space,
    // and here the argument is empty.
    EXPECT_TRUE(Said("privacy "));
    EXPECT_TRUE(Said("moreGames "));
}

TEST_F(HomeMenus, SigningTodayPaysTheDayOnceAndTheNextCalendarDayPaysTheNext) {
    // Two minutes before midnight. Three minutes later it is 00:01 on the 26th, so the next day
    // opens by calendar date and not after 24 hours.
    clock.Set({2026, 12, 25, 23, 58, 0});
    Open();
    SignPanel& sheet = Show<SignPanel>();
    EXPECT_TRUE(Shown(sheet.checkInButtons[0], SignPanel::kSignChild));
    ASSERT_TRUE(Press(sheet.signButtons[0]));
    EXPECT_EQ(Profile().Coins(), 200);
    EXPECT_TRUE(Shown(sheet.checkInButtons[0], SignPanel::kSignedChild));
    EXPECT_FALSE(Shown(sheet.checkInButtons[0], SignPanel::kSignChild));
    ASSERT_TRUE(TakeTip());
    EXPECT_EQ(home->coins->text, "200");
    // Sign is called directly with the next day's index, without going through a button.
    sheet.Sign(1);  // a second sign-in the same day: the alert, nothing paid
    EXPECT_TRUE(Said("alert Signed in!"));
    EXPECT_EQ(Profile().Coins(), 200);
    // Midnight passes with the sheet up: the next day's button comes at once.
    clock.Advance(3 * 60);
    Frames();
    EXPECT_EQ(sheet.diffDay, 1);
    ASSERT_TRUE(Press(sheet.signButtons[1]));
    // The second day pays 400 on top of the first day's 200.
    EXPECT_EQ(Profile().Coins(), 600);
    EXPECT_EQ(prefs.GetInt("checkDayCount"), 2);
    // The stored date stays that of the first sign-in while the count moves on to 2; the day index
    // is the distance from that date.
    EXPECT_EQ(prefs.GetString("checkDay"), "12/25/2026");
}

TEST_F(HomeMenus, AMakeUpAfterAWatchedVideoPaysTheMissedDayAndKeepsTheCount) {
    // One sign-in on 20 December, with day 0 recorded as 2, the value a signed day carries. On the
    // 23rd the index is 3, so days 1 and 2 were missed.
    prefs.SetInt("checkDayCount", 1);
    prefs.SetString("checkDay", "12/20/2026");
    prefs.SetInt("CheckInRecord0", 2);
    clock.Set({2026, 12, 23, 10, 0, 0});
    Open();
    SignPanel& sheet = Show<SignPanel>();
    EXPECT_EQ(sheet.diffDay, 3);
    EXPECT_TRUE(Shown(sheet.checkInButtons[1], SignPanel::kOpenChild));
    // Day 4 is still to come, so it offers no make-up.
    EXPECT_FALSE(Shown(sheet.checkInButtons[4], SignPanel::kOpenChild));
    // A video that is not watched to the end must leave the day unpaid and still open to the
    // second try below.
    ChannelService::Of(*engine).config.rewarded = false;
    ASSERT_TRUE(Press(sheet.buSignButtons[1]));
    Frames(2);
    EXPECT_TRUE(Said("alert Only by watching the complete video can the endorsement be successful!"));
    EXPECT_EQ(Profile().Coins(), 0);
    ChannelService::Of(*engine).config.rewarded = true;
    ASSERT_TRUE(Press(sheet.buSignButtons[1]));
    Frames(2);
    // The make-up pays the same 400 that day 1 pays when signed on time.
    EXPECT_EQ(Profile().Coins(), 400);
    EXPECT_EQ(prefs.GetInt("CheckInRecord1"), 2);
    // A make-up marks its own day's record but does not count as a regular sign-in.
    EXPECT_EQ(prefs.GetInt("checkDayCount"), 1);
    EXPECT_TRUE(Shown(sheet.checkInButtons[1], SignPanel::kSignedChild));
}

TEST_F(HomeMenus, FromTheSeventhDayNoDayIsTodayAndAClockSetBackSignsNothing) {
    prefs.SetInt("checkDayCount", 1);
    prefs.SetString("checkDay", "12/20/2026");
    prefs.SetInt("CheckInRecord0", 2);
    clock.Set({2027, 3, 1, 10, 0, 0});
    Open();
    SignPanel& sheet = Show<SignPanel>();
    // 1 March is 71 days after 20 December, yet the index stops at 7, one past the last day.
    EXPECT_EQ(sheet.diffDay, 7);
    for (size_t i = 0; i < 7; ++i) EXPECT_FALSE(Shown(sheet.checkInButtons[i], SignPanel::kSignChild)) << i;
    // Index 7 has no day behind it, so the call must pay nothing.
    sheet.Sign(7);
    EXPECT_EQ(Profile().Coins(), 0);
    // The last day has been missed by now and can still be made up.
    EXPECT_TRUE(Shown(sheet.checkInButtons[6], SignPanel::kOpenChild));

    clock.Set({2026, 12, 1, 10, 0, 0});
    // The clock now stands 19 days before the first sign-in; running Init again works out the
    // index from it, giving a negative one.
    sheet.Init();
    EXPECT_LT(sheet.diffDay, 0);
    sheet.Sign(1);
    EXPECT_TRUE(Said("alert Signed in!"));
    EXPECT_EQ(Profile().Coins(), 0);
}

TEST_F(HomeMenus, ACoinSpinRestsOnItsSegmentAndPaysItsPrizeThroughTheTip) {
    // Enough for two spins at 500 each, even if the first one wins no coins.
    prefs.SetInt("TestCoins", 1000);
    Open();
    TurnPanel& wheel = Show<TurnPanel>();
    EXPECT_EQ(wheel.price->text, "X500");
    for (int spin = 0; spin < 2; ++spin) {
        // Taken anew each round, because the prize of the spin before may have changed both.
        int coins = Profile().Coins(), energy = Profile().Brawns();
        ASSERT_TRUE(Press(wheel.coinDrawBtn.get()));
        // The price goes at the press, while the prize arrives only once the wheel has come to
        // rest.
        EXPECT_EQ(Profile().Coins(), coins - 500);
        EXPECT_FALSE(wheel.coinDrawBtn->interactable);
        RunFor(LuckyWheel::kSpinSeconds + 0.1);
        EXPECT_NEAR(wheel.turnTable->transform.localRotation, LuckyWheel::RestingAngle(wheel.dwId), 1e-3);
        LuckyWheel::Reward prize = LuckyWheel::SegmentReward(wheel.dwId);
        // The prize is already in the profile while the tip is up; taking the tip is what frees
        // the button again.
        EXPECT_EQ(Profile().Coins(), coins - 500 + prize.coins);
        EXPECT_EQ(Profile().Brawns(), energy + prize.brawns);
        ASSERT_TRUE(TakeTip());
        EXPECT_TRUE(wheel.coinDrawBtn->interactable);
    }
}

TEST_F(HomeMenus, ACoinSpinShortOfFiveHundredSpendsNothing) {
    // One coin short of the price. The press itself still goes through, so the refusal comes from
    // the balance and not from a disabled button.
    prefs.SetInt("TestCoins", 499);
    Open();
    TurnPanel& wheel = Show<TurnPanel>();
    ASSERT_TRUE(Press(wheel.coinDrawBtn.get()));
    // A full spin's time passes, so a prize that arrived late would show up too.
    RunFor(LuckyWheel::kSpinSeconds + 0.1);
    EXPECT_EQ(Profile().Coins(), 499);
    EXPECT_EQ(UIManager::Find<TipsPanel>(*engine), nullptr);
    EXPECT_TRUE(wheel.coinDrawBtn->interactable);
}

TEST_F(HomeMenus, AWatchedVideoSpinsFiveTimesEachAfterThePrizeBeforeIsTaken) {
    Open();
    TurnPanel& wheel = Show<TurnPanel>();
    ASSERT_TRUE(Press(wheel.adDrawBtn.get()));
    Frames(2);
    int prizes = 0;
    for (int spin = 0; spin < 5; ++spin) {
        // No further press on the wheel happens in this loop: taking a tip is what sets off the
        // next spin.
        RunFor(LuckyWheel::kSpinSeconds + 0.1);
        ASSERT_NE(UIManager::Find<TipsPanel>(*engine), nullptr) << spin;
        prizes += LuckyWheel::SegmentReward(wheel.dwId).coins;
        ASSERT_TRUE(TakeTip());
    }
    EXPECT_TRUE(Logged("结束抽奖"));
    // The balance began at 0 and equals the coin prizes alone, so video spins cost no coins.
    EXPECT_EQ(Profile().Coins(), prizes);
    RunFor(LuckyWheel::kSpinSeconds + 0.1);
    EXPECT_EQ(UIManager::Find<TipsPanel>(*engine), nullptr);  // the series is over
}

TEST_F(HomeMenus, TheExitPanelComesThroughTheQuitPromptAndYesQuits) {
    Open();
    // Shown through UIManager and not through Show, so that the prompt request can be checked
    // before a frame runs. The panel itself is looked up two frames later.
    UIManager::ShowPanel<ExitPanel>(*engine);
    EXPECT_TRUE(Said("quitPrompt "));
    Frames(2);
    auto* exit = UIManager::Find<ExitPanel>(*engine);
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->gameObject().activeSelf());
    EXPECT_TRUE(Said("point common"));
    RunFor(0.4);
    ASSERT_TRUE(Press(exit->yesBtn.get()));
    EXPECT_TRUE(Said("quit "));

    UIManager::ShowPanel<LogoutPanel>(*engine);
    Frames();
    auto* logout = UIManager::Find<LogoutPanel>(*engine);
    ASSERT_NE(logout, nullptr);
    RunFor(0.4);
    ASSERT_TRUE(Press(logout->yesBtn.get()));
    EXPECT_TRUE(Said("logout "));
}

TEST_F(HomeMenus, ALoadingScreenClearsThePanelsThatDeclareSoAndLeavesTheRest) {
    Open();
    Show<SignPanel>();
    Show<BrawnPanel>();
    // The component is added to the running scene by hand, without loading the scene of the same
    // name.
    engine->CreateObject("Loader")->AddComponent<LoadScene>();
    RunFor(0.7);
    EXPECT_FALSE(Up<SignPanel>());
    EXPECT_FALSE(Up<MainPanel>());
    EXPECT_TRUE(Up<BrawnPanel>());
    EXPECT_TRUE(Up<LoadPanel>());
}

TEST_F(HomeMenus, TheSettingsSwitchEachSideAloneAndShowWhatTheChannelAllows) {
    ChannelInfo& channel = ChannelService::Of(*engine).config.channel;
    channel.email = "help@example.org";
    channel.logout = true;
    engine->CreateObject("BKMusic")->AddComponent<BKMusic>();
    Open();
    SettingPanel& settings = Show<SettingPanel>();
    Frames();
    auto shown = [](const engine::CompRef<engine::Button>& b) { return b->gameObject().activeSelf(); };
    // Of each pair one button is visible: the closing one while the side is on, the opening one
    // while it is off.
    EXPECT_TRUE(shown(settings.musicCloseBtn));
    EXPECT_FALSE(shown(settings.musicOpenBtn));
    EXPECT_TRUE(shown(settings.logoutBtn));
    EXPECT_TRUE(settings.email->gameObject().activeSelf());
    EXPECT_EQ(settings.email->text, "Email:help@example.org");
    ASSERT_TRUE(Press(settings.musicCloseBtn.get()));
    EXPECT_EQ(prefs.GetFloat("MusicValue"), 0.0f);
    // Asking for the key tells an untouched setting from one that was written, whatever value it
    // would hold.
    EXPECT_FALSE(prefs.HasKey("SoundValue"));
    EXPECT_TRUE(shown(settings.musicOpenBtn));
    EXPECT_FALSE(shown(settings.musicCloseBtn));
    ASSERT_TRUE(Press(settings.musicOpenBtn.get()));
    EXPECT_EQ(prefs.GetFloat("MusicValue"), 1.0f);
    ASSERT_TRUE(Press(settings.soundCloseBtn.get()));
    EXPECT_EQ(prefs.GetFloat("SoundValue"), 0.0f);
    EXPECT_EQ(prefs.GetFloat("MusicValue"), 1.0f);

    channel.channelId = "quiet";
    // The channel's id stands second in the list, so a match on the first entry alone would not
    // pass.
    channel.soundlessChannels = {"loud", "quiet"};
    // The panel is already open, so the changed settings are applied by hand; all four switches
    // then disappear.
    settings.ApplyChannel(channel);
    for (auto* b : {&settings.musicOpenBtn, &settings.musicCloseBtn, &settings.soundOpenBtn, &settings.soundCloseBtn})
        EXPECT_FALSE(shown(*b));

    ASSERT_TRUE(Press(settings.exitBtn.get()));
    Frames(2);
    EXPECT_TRUE(Up<ExitPanel>());
    EXPECT_TRUE(Said("quitPrompt "));
}

}  // namespace
