#include <gtest/gtest.h>

#include "SimHarness.h"

namespace {

using nlohmann::json;

TEST(Cannon, EachLaneCannonFiresOnceHoweverManyMonstersComeAlongItsLane) {
    SimHarness h;
    h.SetLevel(1, 5, {{0, 200}, {0, 200}});  // its own monsters never come, so no death ends the battle
    json actions = {{{"at", 0}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}}}}};
    for (double at : {9.0, 11.0, 13.0, 30.0}) actions.push_back({{"at", at}, {"spawn", {{"monster", 2}, {"row", 2}}}});
    actions.push_back({{"at", 9}, {"spawn", {{"monster", 0}, {"row", 4}}}});
    auto lines = h.Run({{"actions", actions}, {"until", {{"time", 70}}}});
    auto fired = SimHarness::Only(lines, "cannonFired");
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0]["row"], 4);  // the quicker walker, in its own lane
    EXPECT_EQ(fired[1]["row"], 2);
    EXPECT_FALSE(SimHarness::Only(lines, "monsterDied").empty());
    // Each shot is heard as a blast on its frame.
    std::vector<json> blasts;
    for (auto& s : SimHarness::Only(lines, "sound"))
        if (s["name"] == "Sounds/Explosion") blasts.push_back(s["t"]);
    EXPECT_EQ(blasts, (std::vector<json>{fired[0]["t"], fired[1]["t"]}));
}

}  // namespace
