/*
 * Plays battles of the "Game" scene through SimHarness and checks the event lines they leave, from
 * the choosing dialog to victory or defeat. Chosen builds a scenario that picks cards and presses
 * Play; a test appends timed actions and an "until", and h.Run returns the lines. FirstAt and
 * SimHarness::Only pick times and events out of them. SetLevel comes before the run, so the wave
 * times are known numbers.
 */
#include <gtest/gtest.h>

#include "SimHarness.h"

namespace {

using nlohmann::json;

json Press(double at, const std::string& target) { return {{"at", at}, {"press", target}}; }

// Gives the time of the first line whose event is `ev` and, when a key is given, whose `key`
// equals `value`; -1 if there is none. Lines of that event must carry the key, because operator[]
// on a const json must not be used for a missing one.
double FirstAt(const std::vector<json>& lines, const std::string& ev, const std::string& key = "", const json& value = {}) {
    for (auto& l : lines)
        if (l["ev"] == ev && (key.empty() || l[key] == value)) return l["t"].get<double>();
    return -1;
}

// The older battle on level index `level`, chosen in its dialog at `at`: the presses of `plants` and
// `skills`, then play.
json Chosen(int level, int unlocked, double at, std::initializer_list<int> plants, std::initializer_list<int> skills = {}) {
    json actions = json::array();
    for (int p : plants) actions.push_back(Press(at, "PlantAndSkill/plants/" + std::to_string(p)));
    for (int s : skills) actions.push_back(Press(at, "PlantAndSkill/items/" + std::to_string(s)));
    // Play goes last in the list, after the picks made at the same moment.
    actions.push_back(Press(at, "PlantAndSkill/PlayButton"));
    // `level` counts from 0: the level that SetLevel calls 5 is chosen here as 4.
    return {{"scene", "Game"},
            {"prefs", {{"Selected_Level", level}, {"Unlock_Level", unlocked}, {"PlayerGold_", 250}}},
            {"actions", actions}};
}

TEST(OlderBattleScenario, TheOpeningLasts22SecondsAndASixthPlantOrAnUnownedSkillIsRefusedSilently) {
    SimHarness h;
    h.SetLevel(5, 1, {{0, 3}, {0, 40}});
    json s = Chosen(4, 5, 1, {0, 1, 2, 3, 4, 5}, {0});
    // Card 4 is the fifth pick, the last that fits. The opening is over at 23, so at 30 it can be
    // planted.
    s["actions"].push_back({{"at", 30}, {"plant", {{"card", 4}, {"row", 2}, {"col", 0}}}});
    s["until"] = {{"time", 31}};
    auto lines = h.Run(s);
    EXPECT_TRUE(SimHarness::Only(lines, "refused").empty()) << h.text;
    // Play at 1, 22 seconds of opening, then the wave's own 3: the spawn is due at 26, and the
    // first sky sun at 28.
    EXPECT_DOUBLE_EQ(FirstAt(lines, "spawn"), 1 + 22 + 3);
    EXPECT_DOUBLE_EQ(FirstAt(lines, "sunSpawned", "kind", "sky"), 1 + 22 + 5);
    auto planted = SimHarness::Only(lines, "planted");
    ASSERT_EQ(planted.size(), 1u);
    EXPECT_EQ(planted[0]["plant"], 4);  // the sixth press took nothing
}

TEST(OlderBattleScenario, AWonBattleUnlocksTheNextLevelAndTheVictoryDialogLeadsThereOnceCounted) {
    SimHarness h;
    h.SetLevel(1, 1, {{0, 0}});
    json s = Chosen(0, 1, 0.5, {0, 1, 2, 3, 4});
    // Play at 0.5 puts the end of the opening at 22.5, so the battle is running at 23.
    for (int col : {3, 4, 5}) s["actions"].push_back({{"at", 23}, {"place", {{"plant", 4}, {"row", 2}, {"col", col}}}});
    s["until"] = {{"time", 90}};
    auto first = h.Run(s);
    double removed = FirstAt(first, "removed"), victory = FirstAt(first, "victory");
    ASSERT_GT(removed, 0) << h.text;
    EXPECT_NEAR(victory - removed, 6, 1e-9);
    EXPECT_DOUBLE_EQ(FirstAt(first, "prefs", "key", "Unlock_Level"), victory);
    EXPECT_TRUE(SimHarness::Only(first, "defeat").empty());

    // Next answers only once the gold is counted, a second after the dialog opened.
    s["actions"].push_back(Press(victory + 0.5, "Victory/NextButton"));
    s["actions"].push_back({{"at", victory + 0.6}, {"dump", true}});
    s["actions"].push_back(Press(victory + 1.5, "Victory/NextButton"));
    s["until"] = {{"time", victory + 2}};
    // The second run repeats the first with more actions, so the victory time measured there must
    // come out the same here.
    auto lines = h.Run(s);
    auto scenes = SimHarness::Only(lines, "scene");
    // The starting scene and one more: had the early Next press worked, the change would have come
    // before victory + 1.4.
    ASSERT_EQ(scenes.size(), 2u) << h.text;
    EXPECT_GT(scenes[1]["t"].get<double>(), victory + 1.4);
    auto stored = SimHarness::Only(lines, "prefs");
    ASSERT_FALSE(stored.empty());
    // The line's own time is copied into the expected value, so the comparison covers the rest of
    // it.
    EXPECT_EQ(stored.back(), (json{{"t", stored.back()["t"]}, {"ev", "prefs"}, {"key", "Selected_Level"}, {"value", 1}}));
    EXPECT_LE(stored.back()["t"].get<double>(), scenes[1]["t"].get<double>());
    auto state = SimHarness::Only(lines, "state");
    ASSERT_EQ(state.size(), 1u);
    EXPECT_EQ(state[0]["timeScale"], 0);
    EXPECT_EQ(state[0]["gold"], (json{{"battle", 0}, {"total", 250}}));
}

TEST(OlderBattleScenario, TheAutomaticPlayerChoosesInTheDialogAndPlaysAnOlderBattle) {
    SimHarness h;
    h.SetLevel(1, 1, {{0, 2}, {0, 4}});
    auto lines = h.Run({{"scene", "Game"}, {"autoplay", true}, {"prefs", {{"Selected_Level", 0}, {"Unlock_Level", 1}}},
                        {"until", {{"event", "victory"}}}});
    EXPECT_TRUE(SimHarness::Only(lines, "refused").empty());
    EXPECT_GT(SimHarness::Only(lines, "planted").size(), 0u);
    EXPECT_EQ(SimHarness::Only(lines, "victory").size(), 1u) << h.text.substr(h.text.size() - 600);
    EXPECT_EQ(SimHarness::Only(lines, "prefs").back()["key"], "Unlock_Level");
}

TEST(OlderBattleScenario, DefeatShowsItsDialogASecondLaterAndPauseStopsTheClock) {
    SimHarness h;
    // The wave is set for 200 seconds after the opening, past the end of the run, so the two
    // monsters spawned at 25 decide the battle.
    h.SetLevel(1, 1, {{1, 200}});
    json s = Chosen(0, 1, 0, {0, 1, 2, 3, 4});
    s["actions"].push_back(Press(23, "HubManager/PauseButton"));
    s["actions"].push_back(Press(24, "Pause/ContinueButton"));
    s["actions"].push_back({{"at", 25}, {"spawn", {{"monster", 2}, {"row", 2}}}});
    s["actions"].push_back({{"at", 25}, {"spawn", {{"monster", 2}, {"row", 2}}}});
    s["until"] = {{"time", 200}};
    auto lines = h.Run(s);
    auto scales = SimHarness::Only(lines, "timeScale");
    // Pause, continue and defeat each change the scale, in that order.
    ASSERT_GE(scales.size(), 3u) << h.text;
    EXPECT_DOUBLE_EQ(scales[0]["t"].get<double>(), 23);
    EXPECT_EQ(scales[0]["value"], 0);
    EXPECT_DOUBLE_EQ(scales[1]["t"].get<double>(), 24);
    auto defeats = SimHarness::Only(lines, "defeat");
    ASSERT_FALSE(defeats.empty());
    EXPECT_EQ(scales[2]["value"], 0);
    EXPECT_DOUBLE_EQ(scales[2]["t"].get<double>(), defeats[0]["t"].get<double>());
    EXPECT_TRUE(SimHarness::Only(lines, "victory").empty());
    EXPECT_EQ(FirstAt(lines, "prefs", "key", "PlayerGold_"), -1);
}

}  // namespace
