#include <gtest/gtest.h>

#include <fstream>

#include "SimHarness.h"

// The home's panels played through the simulator with its clock, as a person presses them.
namespace {

using nlohmann::json;

json Shipped(const std::string& file) {
    std::ifstream in(std::string(LANEHOLD_SOURCE_DIR) + "/tests/scenarios/" + file);
    return json::parse(in);
}

// The values written under `key`, in order.
std::vector<json> Writes(const std::vector<json>& lines, const std::string& key) {
    std::vector<json> out;
    for (const json& l : lines)
        if (l["ev"] == "prefs" && l["key"] == key) out.push_back(l["value"]);
    return out;
}

std::vector<std::string> Refused(const std::vector<json>& lines) {
    std::vector<std::string> out;
    for (const json& l : SimHarness::Only(lines, "refused")) out.push_back(l["action"].get<std::string>());
    return out;
}

TEST(HomeScenarios, ThreeCalendarDaysOfCheckInAndAMakeUpOnTheSixthDay) {
    SimHarness h;
    auto lines = h.Run(Shipped("home_checkin.json"));
    // Day 0 twice (its button is gone after the first), then the next two calendar days, then day 3
    // missed: not open on its own day, made up for a video two days later.
    EXPECT_EQ(Writes(lines, "TestCoins"), (std::vector<json>{200, 600, 1200, 1900}));
    EXPECT_EQ(Writes(lines, "checkDayCount"), (std::vector<json>{1, 2, 3, 3}));
    EXPECT_EQ(Refused(lines), (std::vector<std::string>{"actions[3]", "actions[10]"}));
    auto state = SimHarness::Only(lines, "state");
    ASSERT_EQ(state.size(), 1u);
    const json& checkIn = state[0]["profile"]["checkIn"];
    EXPECT_EQ(checkIn["states"], (json{2, 2, 2, 2, 0, 0, 0}));
    EXPECT_EQ(checkIn["checkDayCount"], 3);
    EXPECT_EQ(checkIn["checkDay"], "12/25/2026");
    EXPECT_EQ(state[0]["profile"]["coins"], 1900);
    bool video = false;
    for (const json& l : SimHarness::Only(lines, "ad")) video = video || (l["kind"] == "video" && l["arg"] == "sign");
    EXPECT_TRUE(video);
}

TEST(HomeScenarios, ACoinSpinPaysOneSegmentAndAPressShortOfThePriceSpinsNothing) {
    SimHarness h;
    auto lines = h.Run(Shipped("home_wheel.json"));
    auto coins = Writes(lines, "TestCoins");
    ASSERT_GE(coins.size(), 1u);
    EXPECT_EQ(coins[0], 0);  // 500 pay one spin
    // The second press came while the wheel turned: its buttons took no press.
    EXPECT_EQ(Refused(lines), (std::vector<std::string>{"actions[2]"}));
    auto state = SimHarness::Only(lines, "state");
    ASSERT_EQ(state.size(), 1u);
    int won = state[0]["profile"]["coins"].get<int>();
    int energy = state[0]["profile"]["brawns"].get<int>() - 10 - 10;  // less the energy video's ten
    // One segment's prize, 100 to 400 coins or 1 to 3 energy; the press after it, short of 500, spun nothing
    // and offered free coins, which the player declined.
    bool onePrize = (won % 100 == 0 && won >= 100 && won <= 400 && energy == 0) || (won == 0 && energy >= 1 && energy <= 3);
    EXPECT_TRUE(onePrize) << won << " coins, " << energy << " energy";
    EXPECT_LE(coins.size(), 2u);
    EXPECT_EQ(Writes(lines, "TestBrawns").back(), 20 + energy);  // the video at full energy: 20/10
}

}  // namespace
