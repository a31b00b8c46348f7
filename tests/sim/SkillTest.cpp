/*
 * Plays skill cards in simulated battles and checks what a cast uses up, what it does to its
 * target and when. Battle prepares level 1 and builds the scenario that the tests share: a start
 * with fixed plants and chosen skills, then the test's own actions. Item counts go in through
 * prefs as "RunItemSkill" plus the skill number, and Writes reads back what the run stored under
 * the same key. Battle edits the content, so it must be called before the run; as the argument of
 * Run, it is.
 */
#include <gtest/gtest.h>

#include "SimHarness.h"

namespace {

using nlohmann::json;

// Event times fall on frames, so timing checks allow half a frame, about 0.0083 s, either way.
constexpr double kFrame = 1.0 / 60;

// Level 1 with only far-off spawns of its own, the five first plants and `skills` on the skill cards.
json Battle(SimHarness& h, std::vector<int> skills, json prefs, json actions, double until) {
    h.SetLevel(1, 5, {{0, 200}, {0, 200}});
    // The position in `skills` is the card number used in the actions: with {2}, card 0 casts
    // skill 2. The start comes first because the other actions need a running battle.
    json all = {{{"at", 0}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}, {"skills", skills}}}}};
    for (auto& a : actions) all.push_back(a);
    return {{"prefs", prefs}, {"actions", all}, {"until", {{"time", until}}}};
}

std::vector<json> Writes(const std::vector<json>& lines, const std::string& key) {
    std::vector<json> out;
    // Gives one entry for each write, in order, even when the value did not change. The bomb tests
    // count on that.
    for (auto& l : SimHarness::Only(lines, "prefs"))
        if (l["key"] == key) out.push_back(l);
    return out;
}

TEST(Skill, ACannonReloadedWhileAMonsterStandsInItsLineFiresAgain08sAfterTheSkill) {
    SimHarness h;
    auto lines = h.Run(Battle(h, {2}, {{"RunItemSkill2", 1}},
                              {{{"at", 9}, {"spawn", {{"monster", 2}, {"row", 2}}}},
                               // Not spent yet: the cannon does not take the skill and nothing is used up.
                               {{"at", 10}, {"skill", {{"card", 0}, {"cannon", 2}}}},
                               {{"at", 45}, {"skill", {{"card", 0}, {"cannon", 2}}}}},
                              50));
    // The order of events is: the monster appears at 9, the cast at 10 is refused because the
    // cannon is still loaded, the first shot spends it, and the cast at 45 reloads it for a second
    // shot.
    auto fired = SimHarness::Only(lines, "cannonFired");
    auto used = SimHarness::Only(lines, "skillUsed");
    auto refused = SimHarness::Only(lines, "refused");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0]["reason"], "the target does not take the skill");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0]["skill"], 2);
    EXPECT_EQ(used[0]["left"], 0);
    ASSERT_EQ(fired.size(), 2u);
    const double cast = used[0]["t"].get<double>();
    // The first shot has to come before the accepted cast, since a loaded cannon refuses the
    // skill.
    EXPECT_LT(fired[0]["t"].get<double>(), cast);
    // Reloading ends 0.3 s after the cast, as checked below, and the shot follows 0.5 s later,
    // which makes 0.8.
    EXPECT_NEAR(fired[1]["t"].get<double>() - cast, 0.8, kFrame / 2);
    auto reloaded = SimHarness::Only(lines, "cannonReloaded");
    ASSERT_EQ(reloaded.size(), 1u);
    EXPECT_EQ(reloaded[0]["row"], 2);
    EXPECT_NEAR(reloaded[0]["t"].get<double>() - cast, 0.3, kFrame / 2);
    auto writes = Writes(lines, "RunItemSkill2");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["value"], 0);
    // The new count is stored in the same frame as the use, not when the reload ends.
    EXPECT_EQ(writes[0]["t"], used[0]["t"]);
}

// Three bombs owned; monster record `monster` spawned in row 1 at 9 s and bombed at 10 s; a dump at 11 s
// (and at 9.5 s, before the bomb, when asked). `damage` is the bomb's.
std::vector<json> BombRun(SimHarness& h, int monster, bool dumpBefore, int& damage) {
    // The callback changes nothing; it reads the damage from the prefab, so the tests follow the
    // content if that number is changed.
    h.content.Edit("Prefabs/Skills/Bomb.json",
                   [&](json& j) { damage = j["components"][0]["damage"].get<int>(); });
    json actions = {{{"at", 9}, {"spawn", {{"monster", monster}, {"row", 1}}}}};
    // Added between the spawn and the bomb to keep the actions in time order. It makes state[0]
    // the dump before the bomb and state[1] the one after.
    if (dumpBefore) actions.push_back({{"at", 9.5}, {"dump", true}});
    actions.push_back({{"at", 10}, {"skill", {{"card", 0}, {"monster", {{"row", 1}}}}}});
    actions.push_back({{"at", 11}, {"dump", true}});
    return h.Run(Battle(h, {5}, {{"RunItemSkill5", 3}}, actions, 12));
}

TEST(Skill, ABombOnAnOrdinaryMonsterStrikesItTwiceAndUsesUpOneItem) {
    SimHarness h;
    int damage = 0;
    auto lines = BombRun(h, 2, false, damage);
    auto used = SimHarness::Only(lines, "skillUsed");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0]["left"], 2);
    // Both strikes store the count read when the drag began, less one.
    auto writes = Writes(lines, "RunItemSkill5");
    // Three owned less one is 2, written twice. A second write of 1 would mean that one cast had
    // used up two items.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0]["value"], 2);
    EXPECT_EQ(writes[1]["value"], 2);
    auto state = SimHarness::Only(lines, "state");
    ASSERT_EQ(state.size(), 1u);
    ASSERT_EQ(state[0]["monsters"].size(), 1u);
    // 900 is the health this monster starts with, so the test depends on that record. With a
    // damage of 200, for example, 500 would be left.
    EXPECT_EQ(state[0]["monsters"][0]["health"], 900 - 2 * damage);
}

TEST(Skill, ABombOnABossStrikesItOnce) {
    SimHarness h;
    int damage = 0;
    auto lines = BombRun(h, 4, true, damage);
    auto used = SimHarness::Only(lines, "skillUsed");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0]["left"], 2);
    // One strike gives one write, against two for the ordinary monster.
    EXPECT_EQ(Writes(lines, "RunItemSkill5").size(), 1u);
    auto state = SimHarness::Only(lines, "state");
    ASSERT_EQ(state.size(), 2u);
    ASSERT_EQ(state[0]["monsters"].size(), 1u);
    ASSERT_EQ(state[1]["monsters"].size(), 1u);
    // Compares two dumps of the same monster, so the boss's starting health need not be known
    // here.
    EXPECT_EQ(state[0]["monsters"][0]["health"].get<int>() - state[1]["monsters"][0]["health"].get<int>(), damage);
}

TEST(Skill, TheCardIsLockedForItsReloadAndRefusesOnceNoItemIsLeft) {
    SimHarness h;
    json onPlant = {{"card", 0}, {"row", 2}, {"col", 2}};
    // Two items are owned. The cast at 10 leaves one, 12 falls within the reload, and 15.2 uses
    // the last. The cast at 21 comes 5.8 s after that, longer than the 5.2 s that were enough
    // before, so its refusal is about the count and not the reload.
    auto lines =
        h.Run(Battle(h, {0}, {{"RunItemSkill0", 2}},
                     {{{"at", 0.5}, {"place", {{"plant", 1}, {"row", 2}, {"col", 2}}}},
                      {{"at", 10}, {"skill", onPlant}},
                      {{"at", 12}, {"skill", onPlant}},                                  // reloading
                      {{"at", 15.2}, {"skill", onPlant}},                                // ready again
                      {{"at", 21}, {"skill", onPlant}},                                  // none left
                      {{"at", 21.5}, {"skill", {{"card", 1}, {"row", 2}, {"col", 2}}}},  // no second card
                      {{"at", 22}, {"dump", true}}},
                     23));
    auto used = SimHarness::Only(lines, "skillUsed");
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(used[0]["left"], 1);
    EXPECT_EQ(used[1]["left"], 0);
    std::vector<std::string> reasons;
    for (auto& r : SimHarness::Only(lines, "refused")) reasons.push_back(r["reason"]);
    EXPECT_EQ(reasons, (std::vector<std::string>{"the card is reloading", "no item left",
                                                 "no skill card 1 on screen"}));
    auto writes = Writes(lines, "RunItemSkill0");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1]["value"], 0);
    // The shield is up at full strength: the plant's own health.
    auto state = SimHarness::Only(lines, "state");
    ASSERT_EQ(state.size(), 1u);
    const json& plant = state[0]["plants"][0];
    // Compared with the plant's current health, so no number from the plant record is repeated
    // here.
    EXPECT_EQ(plant["shield"], plant["health"]);
}

TEST(Skill, WithNoItemOwnedTheCardMakesNoFigureAndUsesNothing) {
    SimHarness h;
    // The prefs are empty, so no count exists for skill 1. The later damage is large enough to
    // kill the plant and shows that the refused cast left no ring on it.
    auto lines = h.Run(Battle(h, {1}, json::object(),
                              {{{"at", 0.5}, {"place", {{"plant", 1}, {"row", 2}, {"col", 2}}}},
                               {{"at", 10}, {"skill", {{"card", 0}, {"row", 2}, {"col", 2}}}},
                               // The plant dies without a ring and is removed.
                               {{"at", 11}, {"damage", {{"row", 2}, {"col", 2}, {"amount", 100000}}}}},
                              14));
    EXPECT_TRUE(SimHarness::Only(lines, "skillUsed").empty());
    EXPECT_TRUE(Writes(lines, "RunItemSkill1").empty());
    auto refused = SimHarness::Only(lines, "refused");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0]["reason"], "no item left");
    EXPECT_EQ(SimHarness::Only(lines, "plantRemoved").size(), 1u);
    EXPECT_TRUE(SimHarness::Only(lines, "plantReborn").empty());
}

TEST(Skill, ARingGivenThroughTheCardBringsThePlantBack) {
    SimHarness h;
    // The same steps as in the test above but with one ring owned, so the cast is what makes the
    // plant come back instead of being removed.
    auto lines = h.Run(Battle(h, {1}, {{"RunItemSkill1", 1}},
                              {{{"at", 0.5}, {"place", {{"plant", 1}, {"row", 2}, {"col", 2}}}},
                               {{"at", 10}, {"skill", {{"card", 0}, {"row", 2}, {"col", 2}}}},
                               {{"at", 11}, {"damage", {{"row", 2}, {"col", 2}, {"amount", 100000}}}}},
                              14));
    EXPECT_EQ(SimHarness::Only(lines, "skillUsed").size(), 1u);
    EXPECT_EQ(SimHarness::Only(lines, "plantReborn").size(), 1u);
    EXPECT_TRUE(SimHarness::Only(lines, "plantRemoved").empty());
}

TEST(Skill, ActionsNameOneTargetAndAKnownColumn) {
    SimHarness h;
    // Each row breaks one rule: two kinds of target at once, a row out of range, a monster that is
    // no object, and a row without its column. The error names the innermost field at fault, or
    // the whole skill when the fields clash.
    for (auto [body, error] : std::vector<std::pair<json, std::string>>{
             {{{"card", 0}, {"cannon", 1}, {"row", 1}}, "actions[0].skill"},
             {{{"card", 0}, {"monster", {{"row", 7}}}}, "actions[0].skill.monster.row"},
             {{{"card", 0}, {"monster", 1}}, "actions[0].skill.monster"},
             {{{"card", 0}, {"row", 1}}, "actions[0].skill.col"}}) {
        try {
            // Parsing alone must throw, so no battle is run. If it does not, the failure is
            // recorded and the remaining rows are still tried.
            ParseScenario({{"actions", {{{"at", 1}, {"skill", body}}}}}, h.content.dir());
            ADD_FAILURE() << body.dump();
        } catch (const ScenarioError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + error + "\""), std::string::npos) << e.what();
        }
    }
}

}  // namespace
