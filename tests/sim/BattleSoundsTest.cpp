#include <gtest/gtest.h>

#include "SimHarness.h"

namespace {

using nlohmann::json;

double TimeOf(const std::vector<json>& lines, const std::string& ev) {
    for (auto& l : lines)
        if (l["ev"] == ev) return l["t"].get<double>();
    return -1;
}

std::vector<double> SoundTimes(const std::vector<json>& lines, const std::string& name) {
    std::vector<double> at;
    for (auto& l : SimHarness::Only(lines, "sound"))
        if (l["name"] == name) at.push_back(l["t"].get<double>());
    return at;
}

// A battle is heard: its bell, a plant set down, its shots and their hits, a skill and the bomb's
// blast, each on the frame of what it sounds.
TEST(BattleSounds, EachHappeningOfABattleSoundsOnItsFrame) {
    SimHarness h;
    h.SetLevel(1, 5, {{0, 200}, {0, 200}});
    auto lines = h.Run({{"prefs", {{"RunItemSkill5", 3}}},
                        {"actions",
                         {{{"at", 0}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}, {"skills", {5}}}}},
                          {{"at", 13}, {"plant", {{"card", 3}, {"row", 1}, {"col", 1}}}},
                          {{"at", 13.5}, {"spawn", {{"monster", 0}, {"row", 1}}}},
                          {{"at", 18}, {"skill", {{"card", 0}, {"monster", {{"row", 1}}}}}}}},
                        {"until", {{"time", 18.5}}}});
    EXPECT_EQ(SoundTimes(lines, "Sounds/Bell").size(), 1u) << h.text;
    EXPECT_EQ(SoundTimes(lines, "Sounds/Plant"), std::vector<double>{TimeOf(lines, "planted")});
    EXPECT_EQ(SoundTimes(lines, "Sounds/Skill"), std::vector<double>{TimeOf(lines, "skillUsed")});
    // The bomb's blast strikes an ordinary monster twice but is heard once.
    EXPECT_EQ(SoundTimes(lines, "Sounds/Explosion"), std::vector<double>{TimeOf(lines, "skillUsed")});
    auto shots = SoundTimes(lines, "Sounds/Shoot"), hits = SoundTimes(lines, "Sounds/Hit");
    ASSERT_FALSE(shots.empty());
    ASSERT_FALSE(hits.empty());
    EXPECT_GT(shots.front(), 13.5);
    EXPECT_GT(hits.front(), shots.front());
    EXPECT_EQ(TimeOf(lines, "cannonFired"), -1);  // the monster died before reaching it
    for (auto& l : SimHarness::Only(lines, "sound")) {
        EXPECT_EQ(l["volume"], 1);
        EXPECT_FALSE(l.contains("music"));
    }
}

}  // namespace
