#include <gtest/gtest.h>

#include "../sim/SimHarness.h"

namespace {

using nlohmann::json;

// Each shipped shooter, alone in the middle lane, stops a plain walker before it is eaten: the plant,
// its projectiles and the monster's content working together in a simulated battle.
TEST(PlantBattle, EveryShooterStopsAWalkerInItsLane) {
    SimHarness h;
    h.SetLevel(1, 5, {{0, 1000}});
    json monsters = h.content.Read("data/monsters.json")["monters"];
    int walker = -1;
    for (size_t i = 0; i < monsters.size(); ++i)
        if (monsters[i]["name"] == "monster.shambler.name") walker = static_cast<int>(i);
    ASSERT_GE(walker, 0);
    int shooters = 0;
    json plants = h.content.Read("data/plants.json")["plants"];
    for (const json& record : plants) {
        std::string prefab = record["PlantPrefab"];
        if (prefab.find("SunShine") != std::string::npos) continue;
        ++shooters;
        SCOPED_TRACE(prefab);
        json scenario = json::parse(R"({"level": 1, "until": {"time": 75}, "actions": [
            {"at": 0, "startGame": {"plants": [0, 1, 2, 3, 4], "skills": []}},
            {"at": 12.5, "place": {"plant": 0, "row": 2, "col": 1}},
            {"at": 13, "spawn": {"monster": 0, "row": 2}}]})");
        scenario["actions"][1]["place"]["plant"] = record["id"];
        scenario["actions"][2]["spawn"]["monster"] = walker;
        auto lines = h.Run(scenario);
        auto died = SimHarness::Only(lines, "monsterDied");
        ASSERT_EQ(died.size(), 1u);
        EXPECT_GT(died[0]["x"].get<double>(), -2.3);  // the plant stands at x -2.3
        EXPECT_TRUE(SimHarness::Only(lines, "plantRemoved").empty());
        EXPECT_TRUE(SimHarness::Only(lines, "defeat").empty());
    }
    EXPECT_EQ(shooters, 10);
}

}  // namespace
