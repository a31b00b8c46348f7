/*
 * Buys and uses things in the shop panels by pressing their buttons, then compares the stored
 * profile at each step. Play writes a scene whose ShopSceneStarter opens the wanted panels, and
 * runs the actions in it over given prefs. A "dump" action leaves a "state" line; Profiles
 * collects their profiles in dump order, so p[0] belongs to the first dump. Refused lists the
 * presses that did not reach a button, which is different from a purchase the shop turns down.
 */
#include <gtest/gtest.h>

#include "SimHarness.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "panelkit/UIManager.h"

// Opens the panels named in `panels`, in order, when its scene starts: the shops without the home
// panel's buttons.
class ShopSceneStarter : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(ShopSceneStarter)
    std::vector<std::string> panels;
    // The order is kept: a test lists MainPanel first and the shop after it.
    void Start() override {
        for (const std::string& p : panels) UIManager::ShowPanel(engine(), p);
    }
    // The scene's JSON fills `panels` through this, so Play can choose them for each run.
    void Fields(engine::FieldVisitor& v) override { v("panels", panels); }
};
ENGINE_REGISTER_COMPONENT(ShopSceneStarter)

namespace {

using nlohmann::json;

struct ShopScenarios : testing::Test {
    SimHarness h;
    // A scene that opens `panels`, and a run of `actions` in it over a seeded profile.
    std::vector<json> Play(const std::vector<std::string>& panels, json prefs, json actions) {
        // Written anew by each call, so the panel list always belongs to the run that follows.
        h.content.WriteJson("scenes/ShopScene.json",
                            {{"objects", {{{"name", "Starter"},
                                           {"components", {{{"type", "ShopSceneStarter"}, {"panels", panels}}}}}}}});
        // Set on top of the test's own prefs. The selection test calls h.Run itself and goes
        // without it.
        prefs["FirstTestValue"] = 1;
        return h.Run({{"scene", "ShopScene"}, {"prefs", prefs}, {"actions", actions}, {"until", {{"time", 12}}}});
    }
    static std::vector<json> Profiles(const std::vector<json>& lines) {
        std::vector<json> out;
        for (auto& s : SimHarness::Only(lines, "state")) out.push_back(s["profile"]);
        return out;
    }
    // Keeps the action's name alone, for example "actions[8]", and drops the reason.
    static std::vector<std::string> Refused(const std::vector<json>& lines) {
        std::vector<std::string> out;
        for (auto& r : SimHarness::Only(lines, "refused")) out.push_back(r["action"]);
        return out;
    }
};

// In the profile a skin's number is 2 while it is in use and 1 while it is owned but not in use; a
// skin not yet bought has no entry. Buying skin 1 takes all 600 coins and leaves skin 0 in use; it
// takes the Use button to swap the two numbers.
TEST_F(ShopScenarios, SkinZeroIsInUseOnTheFirstVisitAndBuyingAndUsingMoveIt) {
    auto lines = Play({"MainPanel", "SkinShopPanel"}, {{"TestCoins", 600}},
                      {{{"at", 1}, {"dump", true}},
                       {{"at", 1.5}, {"press", "SkinShopPanel/skinItems/2/buyBtn"}},  // 900: too few coins
                       {{"at", 2}, {"dump", true}},
                       {{"at", 2.5}, {"press", "GetCoinsPanel/noBtn"}},
                       {{"at", 3.5}, {"press", "SkinShopPanel/skinItems/1/buyBtn"}},  // exactly the price
                       {{"at", 4}, {"dump", true}},
                       {{"at", 4.5}, {"press", "SkinShopPanel/skinItems/1/UseBtn"}},
                       {{"at", 5}, {"dump", true}},
                       {{"at", 5.5}, {"press", "SkinShopPanel/skinItems/1/buyBtn"}},  // owned: hidden
                       {{"at", 6}, {"press", "SkinShopPanel/skinItems/0/UseBtn"}},
                       {{"at", 6.5}, {"dump", true}}});
    auto p = Profiles(lines);
    // The dumps at 1, 2, 4, 5 and 6.5 give p[0] to p[4].
    ASSERT_EQ(p.size(), 5u) << h.text;
    EXPECT_EQ(p[0]["skins"], json({{"0", 2}}));
    EXPECT_EQ(p[0]["currentSkin"], 0);
    EXPECT_EQ(p[1]["coins"], 600);
    EXPECT_EQ(p[1]["skins"], json({{"0", 2}}));
    // The purchase that failed for lack of coins opened the free coins panel, which must be closed
    // again before the shop below it can be pressed.
    auto states = SimHarness::Only(lines, "state");
    EXPECT_NE(std::find(states[1]["panels"].begin(), states[1]["panels"].end(), "GetCoinsPanel"),
              states[1]["panels"].end());
    EXPECT_EQ(p[2]["coins"], 0);
    EXPECT_EQ(p[2]["skins"], json({{"0", 2}, {"1", 1}}));
    EXPECT_EQ(p[3]["skins"], json({{"0", 1}, {"1", 2}}));
    EXPECT_EQ(p[3]["currentSkin"], 1);
    EXPECT_EQ(p[4]["skins"], json({{"0", 2}, {"1", 1}}));
    EXPECT_EQ(p[4]["currentSkin"], 0);
    // The press on the 900 coin skin is not in the list: it reached its button, and the shop
    // answered it. Action 8 found the button hidden.
    EXPECT_EQ(Refused(lines), std::vector<std::string>{"actions[8]"});
}

// The profile starts with 10 brawns and no coins given. Taking the pack is confirmed in TipsPanel,
// and the second dump shows that the later press changed nothing.
TEST_F(ShopScenarios, ThePackAtFullEnergyMakesThirtyAndComesOnce) {
    auto lines = Play({"MainPanel", "PackPanel"}, {{"TestBrawns", 10}},
                      {{{"at", 1}, {"press", "PackPanel/getPackBtn"}},
                       {{"at", 2}, {"press", "TipsPanel/getBtn"}},
                       {{"at", 3}, {"dump", true}},
                       {{"at", 3.5}, {"press", "PackPanel/getPackBtn"}},
                       {{"at", 4}, {"press", "PackPanel/closeBtn"}},
                       {{"at", 5}, {"dump", true}}});
    auto p = Profiles(lines);
    ASSERT_EQ(p.size(), 2u) << h.text;
    EXPECT_EQ(p[0]["brawns"], 30);
    EXPECT_EQ(p[0]["coins"], 2000);
    EXPECT_EQ(p[0]["packTaken"], 1);
    EXPECT_EQ(Refused(lines), std::vector<std::string>{"actions[3]"});  // the get button is gone
    EXPECT_EQ(p[1]["brawns"], 30);
}

TEST_F(ShopScenarios, BuyingFromTheSelectionTakesExactlyThePriceAndOneCoinShortOpensFreeCoins) {
    // Skill 5 costs 100: 199 coins pay for one and leave 99, which is one short of a second.
    auto lines = h.Run({{"level", 1},
                        {"prefs", {{"TestCoins", 199}}},
                        {"actions",
                         {{{"at", 1}, {"press", "SelectPanel/items/5"}},  // none owned: the shop
                          {{"at", 2}, {"press", "ShopPanel/skillItems/5"}},
                          {{"at", 2.5}, {"press", "ShopPanel/buyBtn"}},
                          {{"at", 3}, {"dump", true}},
                          {{"at", 3.5}, {"press", "ShopPanel/buyBtn"}},
                          {{"at", 4}, {"dump", true}}}},
                        {"until", {{"time", 5}}}});
    auto p = Profiles(lines);
    ASSERT_EQ(p.size(), 2u) << h.text;
    EXPECT_EQ(p[0]["coins"], 99);
    EXPECT_EQ(p[0]["skills"], json({{"5", 1}}));
    EXPECT_EQ(p[1]["coins"], 99);  // one coin short: nothing bought
    EXPECT_EQ(p[1]["skills"], json({{"5", 1}}));
    auto states = SimHarness::Only(lines, "state");
    EXPECT_NE(std::find(states[1]["panels"].begin(), states[1]["panels"].end(), "GetCoinsPanel"),
              states[1]["panels"].end());
    // The second buy press counts as pressed although nothing was bought, so no "refused" line is
    // expected.
    EXPECT_TRUE(Refused(lines).empty()) << h.text;
}

}  // namespace
