#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "SimHarness.h"
#include "battle/GameScene.h"

namespace {

using nlohmann::json;

json StartAt(double at, json extra = json::object()) {
    json s = {{"seed", 5}, {"level", 1}, {"actions", {{{"at", at}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}}}}}}};
    for (auto& [k, v] : extra.items()) s[k] = v;
    return s;
}

TEST(SpawnSchedule, OpeningTakesTwelveSecondsThenEachEntryWaitsItsTime) {
    SimHarness h;
    h.SetLevel(1, 5, {{0, 3}, {1, 0}, {2, 2.5f}});
    auto lines = h.Run(StartAt(0.5, {{"until", {{"time", 40}}}}));
    auto hud = h.Logs(lines, "初始化游戏UI内容");
    ASSERT_EQ(hud.size(), 1u);
    EXPECT_DOUBLE_EQ(hud[0]["t"].get<double>(), 7.5);  // 2 + 2 + 2 + 1 s after play
    auto spawns = h.Only(lines, "spawn");
    ASSERT_EQ(spawns.size(), 3u);
    EXPECT_DOUBLE_EQ(spawns[0]["t"].get<double>(), 15.5);     // 12 s + the first entry's 3 s
    EXPECT_DOUBLE_EQ(spawns[1]["t"].get<double>(), 15.5167);  // a wait of 0 lasts one frame
    EXPECT_DOUBLE_EQ(spawns[2]["t"].get<double>(), 18.0167);
    EXPECT_EQ(spawns[1]["monster"], 1);
    EXPECT_EQ(spawns[2]["x"], 5.3);  // the lane's spawn point
    auto done = h.Logs(lines, "No more monster");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_DOUBLE_EQ(done[0]["t"].get<double>(), 18.0167);
}

TEST(SpawnSchedule, TheWaveBarFallsByEachEntryButTheLast) {
    SimHarness h;
    h.SetLevel(1, 5, {{0, 20}, {0, 30}, {0, 50}});
    // They stand at their spawn points: a defeat would stop the battle before the last entry.
    h.content.Edit("data/monsters.json", [](nlohmann::json& j) { j["monters"][0]["speedBasic"] = 0; });
    auto lines = h.Run(StartAt(0, {{"until", {{"time", 120}}}}));
    auto total = h.Logs(lines, "GamePanel total time");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0]["text"], "GamePanel total time 100.0000");
    std::vector<std::string> bars;
    for (auto& l : h.Logs(lines, "GamePanel wave bar")) bars.push_back(l["text"]);
    EXPECT_EQ(bars, (std::vector<std::string>{"GamePanel wave bar 0.8000", "GamePanel wave bar 0.5000"}));
    EXPECT_EQ(h.Only(lines, "spawn").size(), 3u);
}

struct ScheduleCase {
    double dt;
    bool wholeFrames;  // the play time and every lastTime of level 6 are whole numbers of these frames
};

class Level6Schedule : public testing::TestWithParam<ScheduleCase> {};

// Level 6 as shipped, played at each frame time. Play is pressed on the first frame that reaches 7.3 s;
// an entry waits its lastTime from the frame the entry before it spawned on and spawns on the first
// frame that reaches that. Where all these are whole numbers of frames, the list keeps to play + 12 s +
// the sum of the lastTimes so far, to its end.
TEST_P(Level6Schedule, EachEntrySpawnsOnTheFirstFrameThatReachesItsTime) {
    const double dt = GetParam().dt;
    constexpr double kPlay = 7.3;
    SimHarness h;
    // Monsters that stand where they enter: none reaches the end and stops the battle before the list does.
    h.content.Edit("data/monsters.json", [](json& j) {
        for (auto& m : j["monters"]) m["speedBasic"] = 0;
    });
    const json levels = h.content.Read("data/levels.json");
    std::vector<double> waits;
    for (auto& e : levels["levels"][5]["listSwamp"]) waits.push_back(e["lastTime"]);
    ASSERT_GT(waits.size(), 20u);
    double named = kPlay + 12;
    for (double w : waits) named += w;
    auto lines = h.Run(StartAt(kPlay, {{"level", 6}, {"dt", dt}, {"until", {{"time", named + 1}}}}));
    auto spawns = h.Only(lines, "spawn");
    ASSERT_EQ(spawns.size(), waits.size());
    auto framesFor = [dt](double seconds) { return static_cast<long>(std::ceil(seconds / dt - 1e-6)); };
    long frame = framesFor(kPlay) + framesFor(12);
    named = kPlay + 12;
    for (size_t i = 0; i < waits.size(); ++i) {
        double t = spawns[i]["t"].get<double>();
        frame += framesFor(waits[i]);
        named += waits[i];
        EXPECT_EQ(std::lround(t / dt), frame) << "entry " << i;  // t is printed to 4 decimals
        if (GetParam().wholeFrames) {
            EXPECT_NEAR(t, named, 1e-4) << "entry " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Level6Schedule,
                         testing::Values(ScheduleCase{1.0 / 60, true}, ScheduleCase{1.0 / 64, false},
                                         ScheduleCase{0.01, true}, ScheduleCase{0.02, true}),
                         [](const testing::TestParamInfo<ScheduleCase>& i) {
                             return "dt" + std::to_string(static_cast<int>(std::lround(1 / i.param.dt)));
                         });

struct LaneCase {
    int numberRow;
    std::set<int> allowed;
};

class SpawnLanes : public testing::TestWithParam<LaneCase> {};

TEST_P(SpawnLanes, MonstersOnlyEnterOpenLanesAndReachEachOfThem) {
    SimHarness h;
    std::vector<std::pair<int, float>> many(40, {0, 0.2f});
    h.SetLevel(1, GetParam().numberRow, many);
    auto lines = h.Run(StartAt(0, {{"until", {{"time", 30}}}}));
    std::set<int> rows;
    for (auto& s : h.Only(lines, "spawn")) rows.insert(s["row"].get<int>());
    EXPECT_EQ(rows, GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(, SpawnLanes,
                         testing::Values(LaneCase{1, {2}}, LaneCase{3, {1, 2, 3}}, LaneCase{5, {0, 1, 2, 3, 4}}));

TEST(SpawnSchedule, TheSameScenarioGivesTheSameBytesAndTheSeedMatters) {
    SimHarness h;
    std::vector<std::pair<int, float>> many(20, {0, 0.5f});
    h.SetLevel(1, 5, many);
    json s = StartAt(0, {{"until", {{"time", 30}}}});
    h.Run(s);
    std::string first = h.text;
    h.Run(s);
    EXPECT_EQ(h.text, first);
    s["seed"] = 6;
    h.Run(s);
    EXPECT_NE(h.text, first);
}

TEST(SpawnSchedule, RunEndsAtTheFirstMatchingEvent) {
    SimHarness h;
    h.SetLevel(1, 5, {{0, 1}, {0, 1}});
    auto lines = h.Run(StartAt(0, {{"until", {{"event", "spawn"}}}}));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2]["ev"], "spawn");
    EXPECT_EQ(lines.back(), (json{{"t", 13.0}, {"ev", "end"}, {"reason", "event"}}));
}

// Each boss is announced a few seconds before it comes (at once when its wait is shorter), and the
// wave bar carries a flag at the share where it comes.
TEST(SpawnSchedule, EachBossIsAnnouncedAheadAndFlaggedWhereItComes) {
    SimHarness h;
    h.SetLevel(1, 5, {{0, 2}, {4, 8}, {0, 5}, {5, 1}});  // 16 s in all; bosses after 10 s and 16 s
    auto lines = h.Run(StartAt(0, {{"until", {{"time", 45}}}}));
    std::vector<std::string> flags;
    for (auto& l : SimHarness::Logs(lines, "GamePanel boss flag at ")) flags.push_back(l["text"]);
    EXPECT_EQ(flags, (std::vector<std::string>{"GamePanel boss flag at 0.3750", "GamePanel boss flag at 0.0000"}));
    std::vector<double> bosses, warnings;
    for (auto& l : SimHarness::Only(lines, "spawn"))
        if (l["monster"].get<int>() >= 4) bosses.push_back(l["t"].get<double>());
    for (auto& l : SimHarness::Logs(lines, "GamePanel boss warning")) warnings.push_back(l["t"].get<double>());
    ASSERT_EQ(bosses.size(), 2u);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NEAR(warnings[0], bosses[0] - GameScene::kBossWarningLead, 0.02);
    EXPECT_NEAR(warnings[1], bosses[1] - 1, 0.02);
}

}  // namespace

namespace {

// A monster the scenario places before the waves begin is still listed once they do.
TEST(SpawnSchedule, AMonsterPlacedBeforeTheWavesStaysListedWhenTheyBegin) {
    SimHarness h;
    h.SetLevel(1, 5, {{0, 30}});
    auto lines = h.Run({{"seed", 5},
                        {"level", 1},
                        {"until", {{"time", 13}}},
                        {"actions",
                         {{{"at", 0}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}}}},
                          {{"at", 1}, {"spawn", {{"monster", 0}, {"row", 2}}}},
                          {{"at", 11.9}, {"dump", true}},
                          {{"at", 12.1}, {"dump", true}}}}});
    auto states = h.Only(lines, "state");
    ASSERT_EQ(states.size(), 2u);
    for (auto& state : states) {
        ASSERT_EQ(state["monsters"].size(), 1u) << state["t"];
        EXPECT_EQ(state["monsters"][0]["monster"], 0);
        EXPECT_EQ(state["monsters"][0]["row"], 2);
    }
    EXPECT_EQ(states[1]["monterCount"], 1);  // the level's own count is untouched
}

}  // namespace
