/*
 * Plays the menu, shop, settings, loading, level and exit screens by scripted button presses and
 * checks what they store and which scene follows. Each test hands Play the stored keys to start
 * from and a list of timed actions. It then reads the recorded lines: Profiles gives the player's
 * data at each dump, SceneAt the time a scene came up. A dump shows only what happened before its
 * time, so its place among the presses matters.
 */
#include <gtest/gtest.h>

#include "SimHarness.h"

// The older flow's screens outside the battle, played through the simulator.
namespace {

using nlohmann::json;

struct ClassicMenus : testing::Test {
    SimHarness h;
    // Actions must fall before `until`; a test that waits for something later than four seconds
    // has to pass a longer time.
    std::vector<json> Play(const std::string& scene, json prefs, json actions, double until = 4) {
        return h.Run({{"scene", scene}, {"prefs", prefs}, {"actions", actions}, {"until", {{"time", until}}}});
    }
    // One profile for each dump, in the order recorded; the tests assert the count before they
    // index into it.
    static std::vector<json> Profiles(const std::vector<json>& lines) {
        std::vector<json> out;
        for (auto& s : SimHarness::Only(lines, "state")) out.push_back(s["profile"]);
        return out;
    }
    // The first time the scene appears, or -1 if it never does, which the callers' checks on the
    // time then reject.
    static double SceneAt(const std::vector<json>& lines, const std::string& name) {
        for (auto& s : SimHarness::Only(lines, "scene"))
            if (s["name"] == name) return s["t"].get<double>();
        return -1;
    }
};

TEST_F(ClassicMenus, TheFirstStartSeedsTheOlderKeysAndALaterOneKeepsThem) {
    auto first = Profiles(Play("Menu", json::object(), {{{"at", 0.5}, {"dump", true}}}));
    ASSERT_EQ(first.size(), 1u) << h.text;
    EXPECT_EQ(first[0]["gold"], 1000);
    json stock, owned;
    for (int i = 0; i < 7; ++i) {
        stock[std::to_string(i)] = 20;
        owned[std::to_string(i)] = 0;
    }
    // The whole object is compared, so an older key added or dropped by the first start fails here
    // as well.
    EXPECT_EQ(first[0]["older"], json({{"shopStock", stock}, {"selectedLevel", 0}, {"unlockLevel", 1}, {"sound", 1},
                                       {"music", 1}}));
    EXPECT_EQ(first[0]["skills"], owned);

    // Gold already there: no stock or skill count is written, the other keys stay as the player left them.
    auto later = Profiles(Play("Menu", {{"PlayerGold_", 300}, {"Unlock_Level", 4}, {"SOUND_", 0}, {"RunItemSkill2", 5}},
                               {{{"at", 0.5}, {"dump", true}}}));
    ASSERT_EQ(later.size(), 1u) << h.text;
    EXPECT_EQ(later[0]["gold"], 300);
    EXPECT_EQ(later[0]["older"]["shopStock"], json::object());
    EXPECT_EQ(later[0]["older"]["unlockLevel"], 4);
    EXPECT_EQ(later[0]["older"]["sound"], 0);
    // MUSIC_ was not among the stored keys, so it still gets its starting value although gold is
    // present.
    EXPECT_EQ(later[0]["older"]["music"], 1);
    EXPECT_EQ(later[0]["skills"], json({{"2", 5}}));
}

// Gold and stock before the purchase, then what is expected after it; the test starts every case
// with two of the skill owned.
struct Purchase {
    const char* name;
    int gold, stock;
    int goldAfter, stockAfter, ownedAfter;
};
void PrintTo(const Purchase& p, std::ostream* os) { *os << p.name; }

// ClassicMenus is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ClassicShop : public ClassicMenus, public testing::WithParamInterface<Purchase> {};

// The shipped item 0 costs 100.
TEST_P(ClassicShop, GoldMustExceedThePriceAndStockMustBeLeft) {
    const Purchase& p = GetParam();
    auto lines = Play("Menu", {{"PlayerGold_", p.gold}, {"ShopItem_0", p.stock}, {"RunItemSkill0", 2}},
                      {{{"at", 0.5}, {"press", "HomeManager/shopBtn"}},
                       {{"at", 1.5}, {"press", "Shop/buyBtn"}},
                       {{"at", 2}, {"dump", true}}});
    // Expected even of the cases that buy nothing: there the shop leaves the profile unchanged
    // without a refused line.
    EXPECT_TRUE(SimHarness::Only(lines, "refused").empty()) << h.text;
    auto profile = Profiles(lines);
    ASSERT_EQ(profile.size(), 1u) << h.text;
    EXPECT_EQ(profile[0]["gold"], p.goldAfter);
    EXPECT_EQ(profile[0]["older"]["shopStock"]["0"], p.stockAfter);
    EXPECT_EQ(profile[0]["skills"]["0"], p.ownedAfter);
}

// At 101 gold the purchase goes through: 101 - 100 leaves 1, stock falls from 20 to 19 and the
// owned count rises from 2 to 3. At exactly 100 nothing changes, so the comparison is strict. The
// names become test names and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ClassicShop,
                         testing::Values(Purchase{"gold_equal_to_the_price", 100, 20, 100, 20, 2},
                                         Purchase{"one_above_the_price", 101, 20, 1, 19, 3},
                                         Purchase{"no_stock_left", 5000, 0, 5000, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassicMenus, TheSettingsSwitchesAreStoredAndReadAfterARestart) {
    auto lines = Play("Menu", json::object(),
                      {{{"at", 0.5}, {"press", "HomeManager/settingBtn"}},
                       {{"at", 1.5}, {"press", "Setting/musicBtn"}},
                       {{"at", 2}, {"press", "Setting/soundBtn"}},
                       {{"at", 2.5}, {"dump", true}},
                       {{"at", 3}, {"press", "Setting/okBtn"}}});
    auto profile = Profiles(lines);
    ASSERT_EQ(profile.size(), 1u) << h.text;
    EXPECT_EQ(profile[0]["older"]["music"], 0);
    EXPECT_EQ(profile[0]["older"]["sound"], 0);
    // The next short sound is muted.
    auto sounds = SimHarness::Only(lines, "sound");
    ASSERT_FALSE(sounds.empty());
    // The last sound is the one looked at, so it has to come after the switch pressed at 2 s; the
    // press on okBtn at 3 s follows that switch.
    EXPECT_EQ(sounds.back()["volume"], 0.0) << h.text;

    // A restart with what was stored: the switches start off, so one press turns the music back on.
    auto again = Profiles(Play("Menu", {{"PlayerGold_", 1000}, {"MUSIC_", 0}, {"SOUND_", 0}},
                               {{{"at", 0.5}, {"press", "HomeManager/settingBtn"}},
                                {{"at", 1.5}, {"press", "Setting/musicBtn"}},
                                {{"at", 2}, {"dump", true}}}));
    ASSERT_EQ(again.size(), 1u) << h.text;
    EXPECT_EQ(again[0]["older"]["music"], 1);
    // Only the music was pressed, so the sound keeps its stored 0.
    EXPECT_EQ(again[0]["older"]["sound"], 0);
}

TEST_F(ClassicMenus, TheLoadingBarIsFullAtFiveSecondsAndTheHomeComesAtSevenAndAHalf) {
    // The two dumps sit 0.05 s either side of five seconds. The run lasts 8 s because the scene
    // change at 7.5 s lies beyond the default limit.
    auto lines = Play("Loading", json::object(), {{{"at", 4.95}, {"dump", true}}, {{"at", 5.05}, {"dump", true}}}, 8);
    auto states = SimHarness::Only(lines, "state");
    ASSERT_EQ(states.size(), 2u) << h.text;
    // Still 0.9 just before the end: a bar growing evenly over five seconds would show 0.99 here.
    EXPECT_NEAR(states[0]["loading"].get<double>(), 0.9, 1e-4);
    EXPECT_NEAR(states[1]["loading"].get<double>(), 1.0, 1e-4);
    EXPECT_NEAR(SceneAt(lines, "Menu"), 7.5, 0.02) << h.text;
}

TEST_F(ClassicMenus, ExitLeadsToFinishWhichQuitsTwoSecondsLater) {
    auto lines = Play("Menu", {{"PlayerGold_", 1000}},
                      {{{"at", 0.5}, {"press", "HomeManager/exitBtn"}}, {{"at", 1.5}, {"press", "ExitDialog/okBtn"}}}, 5);
    double finish = SceneAt(lines, "Finish");
    ASSERT_GT(finish, 0) << h.text;
    std::vector<double> quits;
    for (auto& a : SimHarness::Only(lines, "ad"))
        if (a["kind"] == "quit") quits.push_back(a["t"].get<double>());
    ASSERT_EQ(quits.size(), 1u) << h.text;
    // Measured from the arrival of Finish, not from the press, so the time taken by the dialog
    // does not count; 0.02 s is a little over one frame at 60 a second.
    EXPECT_NEAR(quits[0] - finish, 2.0, 0.02);
}

TEST_F(ClassicMenus, OnlyUnlockedLevelsLeadToTheBattleWithTheirIndexStored) {
    // Levels are indexed from 0, so three unlocked levels are 0, 1 and 2: the press on 3 must do
    // nothing and the press on 2 must work. The dump between them catches the state after the
    // locked press alone.
    auto lines = Play("Level", {{"Unlock_Level", 3}},
                      {{{"at", 0.5}, {"press", "LevelManager/levelList/3"}},
                       {{"at", 1}, {"dump", true}},
                       {{"at", 1.5}, {"press", "LevelManager/levelList/2"}}});
    auto profile = Profiles(lines);
    ASSERT_EQ(profile.size(), 1u) << h.text;
    EXPECT_EQ(profile[0]["older"]["selectedLevel"], 0);
    std::vector<json> written;
    for (auto& p : SimHarness::Only(lines, "prefs"))
        if (p["key"] == "Selected_Level") written.push_back(p["value"]);
    // Exactly one write is allowed; a value stored by the locked press would show up as a second
    // entry before the 2.
    EXPECT_EQ(written, std::vector<json>{2}) << h.text;
}

TEST_F(ClassicMenus, TheCurrentHomesClassicEntryLeavesTheHomeForTheOlderLoadingScene) {
    auto lines = Play("MainScene", {{"FirstTestValue", 1}}, {{{"at", 1.5}, {"press", "MainPanel/classicBtn"}}}, 3);
    EXPECT_TRUE(SimHarness::Only(lines, "refused").empty()) << h.text;
    // Later than the press at 1.5 s, which also rules out the -1 of a scene that never came.
    EXPECT_GT(SceneAt(lines, "Loading"), 1.5) << h.text;
    bool hidden = false;
    for (auto& p : SimHarness::Only(lines, "panel"))
        if (p["name"] == "MainPanel" && p["shown"] == false) hidden = true;
    EXPECT_TRUE(hidden) << h.text;
}

}  // namespace
