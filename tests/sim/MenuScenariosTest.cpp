#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "SimHarness.h"

// The menus played through the simulator as a person plays them: scenes, panels pressed through the
// pointer, the local clock and the channel service's answers. Each case is a scenario and the lines it
// must write, in that order among the others, and lines it must never write.
namespace {

using nlohmann::json;

// A line matches when it has every field of the pattern with that value (objects: the fields named);
// "after" and "before" bound its time.
bool Matches(const json& line, const json& pattern) {
    for (auto& [k, v] : pattern.items()) {
        if (k == "after" || k == "before") {
            double t = line["t"].get<double>();
            if (k == "after" ? !(t > v.get<double>()) : !(t < v.get<double>())) return false;
        } else if (!line.contains(k)) {
            return false;
        } else if (v.is_object() ? !line[k].is_object() || !Matches(line[k], v) : line[k] != v) {
            return false;
        }
    }
    return true;
}

struct MenuCase {
    std::string name;
    json scenario;
    std::vector<json> expected;  // in this order, other lines between them
    std::vector<json> never;
    std::function<void(const std::vector<json>& lines)> also = {};  // further checks, when given
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

// A scenario of tests/scenarios/.
json Shipped(const std::string& file) {
    std::ifstream in(std::string(LANEHOLD_SOURCE_DIR) + "/tests/scenarios/" + file);
    return json::parse(in);
}

// The actions of a kept build order: a battle won (or lost) as a person plays it.
json BuildOrder(const std::string& file) {
    return Shipped(file)["actions"];
}

json With(json actions, const std::vector<json>& more) {
    for (auto& a : more) actions.push_back(a);
    return actions;
}

// A profile that has been to the home screen: seeded, with this energy and refill stamp.
json Profile(int brawns, const std::string& stamp) {
    return {{"FirstTestValue", 1}, {"TestBrawns", brawns}, {"TestLevels", 1}, {"TestBrawnsTime", stamp}};
}

json Home(json prefs, const std::string& clock, json actions, double until) {
    return {{"scene", "MainScene"},
            {"prefs", prefs},
            {"clock", {{"start", clock}}},
            {"actions", actions},
            {"until", {{"time", until}}}};
}

json Prefs(const std::string& key, json value) {
    return {{"ev", "prefs"}, {"key", key}, {"value", value}};
}
json Panel(const std::string& name, bool shown = true) {
    return {{"ev", "panel"}, {"name", name}, {"shown", shown}};
}
json Scene(const std::string& name) {
    return {{"ev", "scene"}, {"name", name}};
}
json Log(const std::string& text) {
    return {{"ev", "log"}, {"text", text}};
}
json Press(double at, const std::string& target) {
    return {{"at", at}, {"press", target}};
}
json Refused(int action, const std::string& reason) {
    return {{"ev", "refused"}, {"action", "actions[" + std::to_string(action) + "]"}, {"reason", reason}};
}

// The monsters of a dump: kind, row, place and health.
json Monsters(const json& state) {
    return state["monsters"];
}

std::vector<MenuCase> Cases() {
    std::vector<MenuCase> cases;

    // From the first scene to a battle and home again, on a fresh install (the scenario is kept for
    // watching the loop in the window): the profile is seeded on the first visit home only, a locked
    // level says so when pressed, the level costs one energy point.
    cases.push_back({"TheWholeLoopFromTheStartScene",
                     Shipped("menus_loop.json"),
                     {Scene("StartScene"),
                      Panel("StartPanel"),
                      Scene("MainScene"),
                      Panel("MainPanel"),
                      Prefs("TestBrawns", 10),
                      Prefs("TestBrawnsTime", "2026-12-25T09:00:03"),
                      Prefs("TestLevels", 1),
                      Prefs("FirstTestValue", 1),
                      Panel("LevelPanel"),
                      {{"ev", "alert"}, {"text", "Level 2 is locked: win level 1 first."}},
                      Prefs("TestBrawns", 9),
                      Scene("LoadScene"),
                      Panel("LoadPanel"),
                      Log("关卡:1"),
                      Panel("SelectPanel"),
                      Scene("GameScene"),
                      Panel("SelectPanel", false),
                      Log("加载选择的植物数量:5"),
                      Panel("GamePanel"),
                      Panel("PausePanel"),
                      {{"ev", "timeScale"}, {"value", 0.0}},
                      {{"ev", "timeScale"}, {"value", 1.0}},
                      Scene("LoadHomeScene"),
                      Scene("MainScene"),
                      Panel("MainPanel"),
                      {{"ev", "state"},
                       {"panels", {"MainPanel"}},
                       {"profile", {{"brawns", 9}, {"levels", 1}, {"tempLevelId", 1}}}}},
                     {{{"ev", "refused"}, {"action", "actions[2]"}},
                      {{"ev", "refused"}, {"action", "actions[9]"}},
                      {{"ev", "prefs"}, {"key", "FirstTestValue"}, {"after", 5}}}});

    // The time refill while the home panel is up. Nine and two periods: what fits is added, the tenth
    // point, and the period starts again; a full bar takes no more one period later.
    cases.push_back({"NineEnergyAnd650SecondsFillUpToTenAndRestartThePeriod",
                     Home(Profile(9, "2026-12-25T09:00:00"), "2026-12-25T09:00:00",
                          {{{"at", 1}, {"advanceClock", 650}},
                           {{"at", 2}, {"dump", true}},
                           {{"at", 3}, {"advanceClock", 300}},
                           {{"at", 4}, {"dump", true}}},
                          5),
                     {Prefs("TestBrawns", 10),
                      Prefs("TestBrawnsTime", "2026-12-25T09:10:51"),
                      {{"ev", "state"}, {"profile", {{"brawns", 10}}}},
                      Prefs("TestBrawnsTime", "2026-12-25T09:15:53"),
                      {{"ev", "state"}, {"profile", {{"brawns", 10}}}}},
                     {{{"ev", "prefs"}, {"key", "TestBrawns"}, {"after", 2}}}});
    // Seven and two periods give nine; the 50 s left over are dropped with the old stamp, so 262 s
    // later no point is due yet (with the 50 s kept, one would be).
    cases.push_back({"SevenEnergyAnd650SecondsGiveNineAndDropTheRemainder",
                     Home(Profile(7, "2026-12-25T09:00:00"), "2026-12-25T09:00:00",
                          {{{"at", 1}, {"advanceClock", 650}},
                           {{"at", 3}, {"advanceClock", 260}},
                           {{"at", 4}, {"dump", true}}},
                          5),
                     {Prefs("TestBrawns", 9),
                      Prefs("TestBrawnsTime", "2026-12-25T09:10:51"),
                      {{"ev", "state"}, {"profile", {{"brawns", 9}}}}},
                     {Prefs("TestBrawns", 10)}});
    // The home panel opens 299 s after the stamp: the clock reaches 300 s a second later and 301 s a
    // second after that; only then is a point added.
    cases.push_back({"ExactlyThreeHundredSecondsAddNothing",
                     Home(Profile(7, "2026-12-25T09:00:00"), "2026-12-25T09:04:59", json::array(), 2.5),
                     {{{"ev", "prefs"}, {"key", "TestBrawns"}, {"value", 8}, {"after", 1.99}}},
                     {{{"ev", "prefs"}, {"key", "TestBrawns"}, {"before", 1.99}}}});

    // The selection: the start button only with five plants, a sixth plant and a fourth skill refused
    // with their messages, an unowned skill opening the shop; the battle gets the lists in order.
    json owned = {{"RunItemSkill0", 1}, {"RunItemSkill1", 2}, {"RunItemSkill2", 1}, {"RunItemSkill3", 1}};
    cases.push_back(
        {"TheSelectionsLimits",
         {{"prefs", owned},
          {"actions",
           {Press(1, "SelectPanel/plants/3"), Press(1, "SelectPanel/plants/1"),
            Press(1, "SelectPanel/plants/4"), Press(1, "SelectPanel/plants/0"),
            Press(1, "SelectPanel/startGameBtn"), Press(1, "SelectPanel/plants/9"),
            Press(1, "SelectPanel/plants/2"), Press(2.5, "MsgPanel/okBtm"), Press(3, "SelectPanel/items/2"),
            Press(3, "SelectPanel/items/0"), Press(3, "SelectPanel/items/1"), Press(3, "SelectPanel/items/3"),
            Press(4.5, "MsgPanel/okBtm"), Press(5, "SelectPanel/items/5"), Press(6.5, "ShopPanel/closeBtn"),
            Press(7.5, "SelectPanel/startGameBtn")}},
          {"until", {{"time", 15}}}},
         {Refused(4, "\"SelectPanel/startGameBtn\" is not on screen"),
          Log("MsgPanel: Select up to 5 types of plants!"), Log("MsgPanel: Choose up to 3 skills!"),
          Panel("ShopPanel"), Panel("ShopPanel", false), Log("加载选择的植物数量:5"),
          Log("GamePanel skills [2,0,1]")},
         {{{"ev", "refused"}, {"after", 1.5}}}});

    // Victory on the highest unlocked level unlocks one more; next after level 10 plays level 1, for
    // one energy point.
    json tenWon = {{"level", 10},
                   {"prefs", {{"FirstTestValue", 1}, {"TestLevels", 10}, {"TestBrawns", 5}}},
                   {"actions", With(BuildOrder("level10_sensible.json"), {Press(182, "WinPanel/nextBtn")})},
                   {"until", {{"time", 190}}}};
    cases.push_back({"AfterLevelTenComesLevelOne",
                     tenWon,
                     {Prefs("TestLevels", 11),
                      {{"ev", "victory"}},
                      Prefs("TestBrawns", 4),
                      Scene("LoadScene"),
                      Log("关卡:1"),
                      Scene("GameScene")},
                     {}});
    // A victory on an older level unlocks nothing.
    cases.push_back({"AnOlderLevelUnlocksNothing",
                     {{"level", 1},
                      {"prefs", {{"FirstTestValue", 1}, {"TestLevels", 5}, {"TestBrawns", 5}}},
                      {"actions", With(BuildOrder("level01_weak.json"), {Press(75, "WinPanel/nextBtn")})},
                      {"until", {{"time", 82}}}},
                     {{{"ev", "victory"}}, Prefs("TestBrawns", 4), Log("关卡:2")},
                     {{{"ev", "prefs"}, {"key", "TestLevels"}}}});
    // With no energy, next opens the energy panel and loads nothing.
    cases.push_back({"NoEnergyOpensTheEnergyPanel",
                     {{"level", 1},
                      {"prefs", {{"FirstTestValue", 1}, {"TestLevels", 1}, {"TestBrawns", 0}}},
                      {"actions", With(BuildOrder("level01_weak.json"), {Press(75, "WinPanel/nextBtn")})},
                      {"until", {{"time", 82}}}},
                     {Prefs("TestLevels", 2), {{"ev", "victory"}}, Panel("BrawnPanel")},
                     {{{"ev", "prefs"}, {"key", "TestBrawns"}}, Scene("LoadScene")}});

    // Skipping a lost level needs a watched video: a failed one leaves the player on the defeat panel
    // with the failure alert, spending and loading nothing.
    cases.push_back(
        {"AFailedVideoKeepsTheDefeatPanel",
         {{"service", {{"rewarded", false}}},
          {"prefs", {{"FirstTestValue", 1}, {"TestLevels", 1}, {"TestBrawns", 5}}},
          {"actions",
           {{{"at", 0}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}}}},
            {{"at", 13}, {"spawn", {{"monster", 2}, {"row", 2}}}},
            {{"at", 13}, {"spawn", {{"monster", 2}, {"row", 2}}}},
            Press(76, "LostPanel/nextBtn"),
            {{"at", 78}, {"dump", true}}}},
          {"until", {{"time", 80}}}},
         {{{"ev", "defeat"}},
          {{"ev", "ad"}, {"kind", "video"}, {"arg", "Next"}},
          {{"ev", "alert"}, {"text", "Failed to next level!"}},
          {{"ev", "state"}, {"profile", {{"brawns", 5}}}}},
         {{{"ev", "prefs"}, {"key", "TestBrawns"}}, Scene("LoadScene"), Panel("LostPanel", false)},
         [](const std::vector<json>& lines) {
             auto states = SimHarness::Only(lines, "state");
             ASSERT_EQ(states.size(), 1u);
             const json& panels = states[0]["panels"];
             EXPECT_NE(std::find(panels.begin(), panels.end(), "LostPanel"), panels.end()) << panels;
         }});

    // Pause stops the battle: no spawn, no sun and no step while it is up; resume brings it back.
    cases.push_back({"PauseFreezesTheBattleAndResumeRestoresIt",
                     {{"actions",
                       {{{"at", 0}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}}}},
                        {{"at", 13}, {"spawn", {{"monster", 0}, {"row", 2}}}},
                        Press(20, "GamePanel/pauseBtn"),
                        {{"at", 20}, {"dump", true}},
                        {{"at", 60}, {"dump", true}},
                        Press(61, "PausePanel/resumeBtn"),
                        {{"at", 63}, {"dump", true}}}},
                      {"until", {{"time", 64}}}},
                     {{{"ev", "timeScale"}, {"value", 0.0}},
                      {{"ev", "state"}, {"timeScale", 0.0}},
                      {{"ev", "state"}, {"timeScale", 0.0}},
                      Panel("PausePanel", false),
                      {{"ev", "timeScale"}, {"value", 1.0}},
                      {{"ev", "state"}, {"timeScale", 1.0}}},
                     {{{"ev", "spawn"}, {"after", 20}, {"before", 61}},
                      {{"ev", "sunSpawned"}, {"after", 20}, {"before", 61}},
                      {{"ev", "sun"}, {"after", 20}, {"before", 61}}},
                     [](const std::vector<json>& lines) {
                         auto states = SimHarness::Only(lines, "state");
                         ASSERT_EQ(states.size(), 3u);
                         ASSERT_EQ(Monsters(states[0]).size(), 1u);
                         EXPECT_EQ(Monsters(states[1]), Monsters(states[0]));
                         EXPECT_LT(Monsters(states[2])[0]["x"].get<double>(),
                                   Monsters(states[1])[0]["x"].get<double>());
                     }});
    return cases;
}

class MenuScenarios : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuScenarios, WriteTheirLinesInOrderAndNeverTheForbiddenOnes) {
    const MenuCase& c = GetParam();
    SimHarness h;
    auto lines = h.Run(c.scenario);
    size_t next = 0;
    for (const json& line : lines)
        if (next < c.expected.size() && Matches(line, c.expected[next])) ++next;
    EXPECT_EQ(next, c.expected.size())
        << "missing, in order: " << (next < c.expected.size() ? c.expected[next].dump() : "") << "\n"
        << h.text;
    for (const json& pattern : c.never)
        for (const json& line : lines)
            EXPECT_FALSE(Matches(line, pattern)) << pattern.dump() << " came: " << line.dump();
    if (c.also) c.also(lines);
}

INSTANTIATE_TEST_SUITE_P(, MenuScenarios, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<MenuCase>& i) { return i.param.name; });

}  // namespace
