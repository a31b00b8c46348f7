/*
 * Runs short level 1 scenarios headless and checks when suns appear, land and are counted. Each
 * test hands SimHarness a json of timed actions and an end time, then picks the returned event
 * lines by name. State dumps placed just before and just after a due moment pin down when a sun
 * changes state.
 */
#include <gtest/gtest.h>

#include "SimHarness.h"

using nlohmann::json;

namespace {

constexpr double kFrame = 1.0 / 60;

// The action comes in by value, so the time is written into a copy and the caller's json stays as
// it was.
json At(double t, json action) {
    action["at"] = t;
    return action;
}
json Dump(double t) { return At(t, {{"dump", true}}); }
json Collect(double t) { return At(t, {{"collect", "all"}}); }

TEST(Sun, TheFirstSkySunFallsSeventeenSecondsAfterPlayLandsTwoAndAHalfSecondsLaterAndCountsOnce) {
    SimHarness h;
    // The first two dumps stand on either side of the landing at 17 + 2.5 = 19.5 s.
    auto lines = h.Run({{"level", 1},
                        {"actions", {At(0, {{"startGame", {{"plants", {0, 1, 3, 4, 9}}}}}), Dump(19.48), Dump(19.52),
                                     Collect(20), Collect(20.1), Dump(20.2)}},
                        {"until", {{"time", 21}}}});
    auto spawned = SimHarness::Only(lines, "sunSpawned");
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_NEAR(spawned[0]["t"].get<double>(), 17, 1e-9);
    EXPECT_EQ(spawned[0]["kind"], "sky");
    auto states = SimHarness::Only(lines, "state");
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["suns"][0]["state"], "gliding");
    EXPECT_EQ(states[1]["suns"][0]["state"], "resting");
    // The spawn line already carries the height at which the sun comes to rest.
    EXPECT_EQ(states[1]["suns"][0]["y"], spawned[0]["y"]);
    EXPECT_EQ(states[2]["suns"][0]["state"], "flying");
    // The second pass finds it flying: it counted once.
    auto collected = SimHarness::Only(lines, "sunCollected");
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0]["value"], 50);
    auto counter = SimHarness::Only(lines, "sun");
    ASSERT_EQ(counter.size(), 1u);
    // 300 held before plus the 50 collected.
    EXPECT_EQ(counter[0]["value"], 350);
}

TEST(Sun, ASunPlantMakesItsFirstSunAfterTwelvePointSixSecondsThenOneEveryElevenEachLandingAfterOnePointSeven) {
    SimHarness h;
    // The shipped sun plant waits 10 s between productions of 1 s.
    auto lines = h.Run({{"level", 1},
                        {"actions", {At(0, {{"place", {{"plant", 0}, {"row", 2}, {"col", 3}}}}), Dump(12.6 + 1.66),
                                     Dump(12.6 + 1.74)}},
                        {"until", {{"time", 30}}}});
    std::vector<double> made;
    for (auto& l : SimHarness::Only(lines, "sunSpawned"))
        if (l["kind"] == "plant") {
            made.push_back(l["t"].get<double>());
            EXPECT_EQ(l["row"], 2);
        }
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NEAR(made[0], 12.6, 2 * kFrame);
    EXPECT_NEAR(made[1] - made[0], 11, 2 * kFrame);
    auto states = SimHarness::Only(lines, "state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["suns"][0]["state"], "gliding");
    EXPECT_EQ(states[1]["suns"][0]["state"], "resting");
}

// With no startGame action, a minute passes without suns or monsters and the run stops on its time
// limit.
TEST(Sun, WithoutThePlayButtonTheBattleWaitsAtTheSelection) {
    SimHarness h;
    auto lines = h.Run({{"level", 1}, {"until", {{"time", 60}}}});
    EXPECT_TRUE(SimHarness::Only(lines, "sunSpawned").empty());
    EXPECT_TRUE(SimHarness::Only(lines, "spawn").empty());
    EXPECT_EQ(lines.back()["reason"], "time");
}

}  // namespace
