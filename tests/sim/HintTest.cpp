/*
 * Plays the opening of a battle through the simulator and compares the times of the pointing
 * hand's log lines with the events of the same run. FirstBattle builds the scenario, whose actions
 * and end a test may replace, and TimeOf turns a log text into a comparable time. The cases are
 * the usual order, a hint already done or another level, and a sun taken before the first plant.
 */
#include <gtest/gtest.h>

#include "SimHarness.h"

namespace {

using nlohmann::json;

// Level 1's first plant at 13 s and a sweep over the suns at 20 s, when the first sky sun has landed.
json FirstBattle(int level, json prefs = json::object()) {
    return {{"level", level},
            {"prefs", prefs},
            {"until", {{"time", 22}}},
            {"actions",
             {{{"at", 0}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}}}},
              {{"at", 13}, {"plant", {{"card", 0}, {"row", 2}, {"col", 0}}}},
              {{"at", 20}, {"collect", "all"}}}}};
}

// Time of the first matching log line, or -1 when there is none. Since -1 is no time of a run, a
// hint that never came fails the comparisons with an event's time.
double TimeOf(const std::vector<json>& lines, const std::string& log) {
    auto found = SimHarness::Logs(lines, log);
    return found.empty() ? -1 : found.front()["t"].get<double>();
}

TEST(Hint, TheHandPointsAtTheCardThenAtASunAndIsGoneForGoodOnceBothAreDone) {
    SimHarness h;
    auto lines = h.Run(FirstBattle(1));
    double card = TimeOf(lines, "hint: card"), sun = TimeOf(lines, "hint: sun"), done = TimeOf(lines, "hint: done");
    auto planted = SimHarness::Only(lines, "planted");
    auto collected = SimHarness::Only(lines, "sunCollected");
    ASSERT_FALSE(planted.empty());
    ASSERT_FALSE(collected.empty());
    EXPECT_GT(card, 0);
    EXPECT_LT(card, planted[0]["t"].get<double>());
    // Exact equality asks for the same frame: the hand must move on with the planting itself, not
    // one frame later.
    EXPECT_EQ(sun, planted[0]["t"].get<double>());
    EXPECT_EQ(done, collected[0]["t"].get<double>());
    bool stored = false;
    for (auto& p : SimHarness::Only(lines, "prefs"))
        if (p["key"] == "FirstStepsDone" && p["value"] == 1) stored = true;
    EXPECT_TRUE(stored);
}

TEST(Hint, NeverOnAProfileThatFinishedItNorOnAnotherLevel) {
    SimHarness h;
    for (auto [level, prefs] : {std::pair{1, json{{"FirstStepsDone", 1}}}, std::pair{2, json::object()}}) {
        auto lines = h.Run(FirstBattle(level, prefs));
        EXPECT_TRUE(SimHarness::Logs(lines, "hint:").empty()) << "level " << level;
    }
}

// A sun collected before the first plant counts: once the plant stands, the hand has nothing left to show.
TEST(Hint, ASunCollectedFirstEndsTheHintWithTheFirstPlant) {
    SimHarness h;
    json s = FirstBattle(1);
    // The plant now comes at 25 s, past the 22 s at which FirstBattle would end.
    s["until"] = {{"time", 30}};
    s["actions"] = {{{"at", 0}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}}}},
                    {{"at", 20}, {"collect", "all"}},
                    {{"at", 25}, {"plant", {{"card", 0}, {"row", 2}, {"col", 0}}}}};
    auto lines = h.Run(s);
    EXPECT_TRUE(SimHarness::Logs(lines, "hint: sun").empty());
    auto planted = SimHarness::Only(lines, "planted");
    ASSERT_FALSE(planted.empty());
    EXPECT_EQ(TimeOf(lines, "hint: done"), planted[0]["t"].get<double>());
}

}  // namespace
