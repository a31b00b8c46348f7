/*
 * Checks the "place" and "damage" actions on the battle's board, and what becomes of a cell when
 * its plant dies. The fixture puts a plant kind of its own, SimSprout, in place of plant 0, so the
 * results do not depend on the game's own plant figures. Scenario wraps a test's actions into a
 * run of level 1, and the tests read the planted, refused, died and removed lines that come back.
 */
#include <gtest/gtest.h>

#include "SimHarness.h"
#include "lane/Cell.h"  // BasePlant.h needs it first
#include "engine/ComponentRegistry.h"
#include "plants/BasePlant.h"

// A plant kind that stands still: enough to plant, damage and kill.
class SimSprout : public BasePlant {
public:
    ENGINE_COMPONENT_TYPE(SimSprout)
};
ENGINE_REGISTER_COMPONENT(SimSprout)

namespace {

using nlohmann::json;

struct Planting : testing::Test {
    SimHarness h;
    void SetUp() override {
        h.content.WriteJson("Prefabs/Test/Sprout.json",
                            {{"name", "Sprout"},
                             {"layer", "Plants"},
                             {"tag", "Plants"},
                             {"components",
                              {{{"type", "SimSprout"}}, {{"type", "HealPlants"}}, {{"type", "BaseOder"}},
                               {{"type", "BoxCollider2D"}, {"size", {0.6, 0.6}}}}}});
        // Plant 0 of the catalogue becomes the sprout; with 100 health the damage sums are easy to
        // follow.
        h.content.Edit("data/plants.json", [](json& j) {
            j["plants"][0]["PlantPrefab"] = "Prefabs/Test/Sprout";
            j["plants"][0]["health"] = 100;
        });
        // Three lanes are open. The wave is set for 100 seconds, far beyond the 8 seconds a
        // Scenario runs.
        h.SetLevel(1, 3, {{0, 100}});
    }
    json Scenario(json actions) { return {{"level", 1}, {"actions", actions}, {"until", {{"time", 8}}}}; }
};

TEST_F(Planting, APlacedPlantStandsOnItsCellWithItsRecord) {
    auto lines = h.Run(Scenario({{{"at", 1}, {"place", {{"plant", 0}, {"row", 2}, {"col", 4}}}},
                                 {{"at", 1.5}, {"damage", {{"row", 2}, {"col", 4}, {"amount", 30}}}},
                                 {{"at", 2}, {"dump", true}}}));
    // The whole line is compared, so a missing or an additional key fails too.
    auto planted = SimHarness::Only(lines, "planted");
    ASSERT_EQ(planted.size(), 1u);
    EXPECT_EQ(planted[0], (json{{"t", 1.0}, {"ev", "planted"}, {"plant", 0}, {"row", 2}, {"col", 4}}));
    auto state = SimHarness::Only(lines, "state");
    ASSERT_EQ(state.size(), 1u);
    EXPECT_EQ(state[0]["sunNumber"], 300);  // placing does not pay
    // 100 health less the 30 of the damage action leaves 70.
    EXPECT_EQ(state[0]["plants"],
              json::parse(R"([{"plant":0,"kind":"SimSprout","row":2,"col":4,"health":70,"shield":0,"state":"None"}])"));
}

TEST_F(Planting, TakenAndClosedCellsAreRefusedAndADeadPlantFreesItsCell) {
    auto lines = h.Run(Scenario({{{"at", 1}, {"place", {{"plant", 0}, {"row", 1}, {"col", 0}}}},
                                 {{"at", 1}, {"place", {{"plant", 0}, {"row", 1}, {"col", 0}}}},
                                 {{"at", 1}, {"place", {{"plant", 0}, {"row", 0}, {"col", 0}}}},
                                 {{"at", 2}, {"damage", {{"row", 1}, {"col", 0}, {"amount", 100}}}},
                                 {{"at", 3}, {"place", {{"plant", 0}, {"row", 1}, {"col", 0}}}},
                                 {{"at", 3.2}, {"place", {{"plant", 0}, {"row", 1}, {"col", 0}}}},
                                 {{"at", 4}, {"damage", {{"row", 3}, {"col", 3}, {"amount", 1}}}}}));
    auto refused = SimHarness::Only(lines, "refused");
    // Refused are actions 1, 2, 4 and 6: the second plant on the cell, the closed lane, the cell
    // of the dying plant and the damage to an empty cell.
    ASSERT_EQ(refused.size(), 4u);
    EXPECT_EQ(refused[0]["reason"], "the cell is taken");
    EXPECT_EQ(refused[1]["reason"], "the lane is closed");  // three lanes: row 0 is blocked
    EXPECT_EQ(refused[2]["t"], 3.0);                         // still dying
    EXPECT_EQ(refused[3]["reason"], "no plant there");
    auto died = SimHarness::Only(lines, "plantDied");
    auto removed = SimHarness::Only(lines, "plantRemoved");
    ASSERT_EQ(died.size(), 1u);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(died[0]["t"], 2.0);
    // Dying takes from 2.0 to 3.1, which is why the plant placed at 3 is refused and the one at
    // 3.2 stands. The times are written with four decimals, so they can be compared exactly.
    EXPECT_EQ(removed[0]["t"], 3.1);
    EXPECT_EQ(removed[0]["col"], 0);
    auto planted = SimHarness::Only(lines, "planted");
    ASSERT_EQ(planted.size(), 2u);
    EXPECT_EQ(planted[1]["t"], 3.2);
}

}  // namespace
