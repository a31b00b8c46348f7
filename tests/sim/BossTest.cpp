#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "SimHarness.h"

namespace {

using nlohmann::json;

// The shipped bosses' records.
constexpr int kWarlord = 4, kChieftain = 5, kWizard = 7, kGatekeeper = 8;
// The sturdy wall plant, and the lane every scenario here plays in.
constexpr int kWall = 9, kRow = 2;
constexpr double kFrame = 1.0 / 60;

// A boss spawned at once in row 2 against walls at the given columns of `rows`, with a dump every 0.1 s.
json Against(int boss, std::vector<int> cols, double until, std::vector<int> rows = {kRow}) {
    json acts = json::array();
    for (int r : rows)
        for (int c : cols) acts.push_back({{"at", 0}, {"place", {{"plant", kWall}, {"row", r}, {"col", c}}}});
    acts.push_back({{"at", 0}, {"spawn", {{"monster", boss}, {"row", kRow}}}});
    for (int i = 1; i * 0.1 < until; ++i) acts.push_back({{"at", i * 0.1}, {"dump", true}});
    return {{"seed", 4}, {"actions", acts}, {"until", {{"time", until}}}};
}

std::vector<int> Attacks(const std::vector<json>& lines) {
    std::vector<int> out;
    for (auto& l : SimHarness::Only(lines, "bossAttack")) out.push_back(l["attack"]);
    return out;
}

// The part named `name` anywhere below a template's root, and the component `type` on a part.
json* FindPart(json& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    if (node.contains("children"))
        for (auto& child : node["children"])
            if (json* found = FindPart(child, name)) return found;
    return nullptr;
}
json& ComponentOf(json& part, const std::string& type) {
    for (auto& c : part["components"])
        if (c.value("type", "") == type) return c;
    throw std::runtime_error(part.value("name", "") + " has no " + type);
}

// Changes the warlord's weapon part on its template.
void EditWarlordWeapon(SimHarness& h, const std::function<void(json& part)>& change) {
    h.content.Edit("Prefabs/Monsters/Warlord.json", [&](json& j) {
        json* weapon = FindPart(j, "Weapon");
        ASSERT_NE(weapon, nullptr);
        change(*weapon);
    });
}

// Each plant's health by row in the last dump.
std::map<int, int> LastHealths(const std::vector<json>& lines) {
    std::map<int, int> out;
    auto states = SimHarness::Only(lines, "state");
    if (!states.empty())
        for (auto& p : states.back()["plants"]) out[p["row"].get<int>()] = p["health"].get<int>();
    return out;
}

// The time of the first dump that shows the boss standing.
double FirstStanding(const std::vector<json>& lines) {
    for (auto& s : SimHarness::Only(lines, "state"))
        if (!s["monsters"].empty() && s["monsters"][0]["state"] == "Idle") return s["t"];
    return -1;
}

TEST(Bosses, AMeleeBossStandsItsAttackPauseBeforeTheFirstBlowAndKeepsItsRhythm) {
    SimHarness h;
    h.content.Edit("data/monsters.json", [](json& j) { j["monters"][kWarlord]["delayAttack"] = 3.0; });
    h.content.Edit("data/plants.json", [](json& j) { j["plants"][kWall]["health"] = 100000; });
    auto lines = h.Run(Against(kWarlord, {8}, 20));
    auto attacks = SimHarness::Only(lines, "bossAttack");
    ASSERT_GE(attacks.size(), 3u);
    EXPECT_EQ(attacks[0]["kind"], "BossMotMat");
    double stood = FirstStanding(lines);
    ASSERT_GT(stood, 0);
    // Stopped within the 0.1 s before that dump; the blow comes 3 s after the stop, not at once.
    double first = attacks[0]["t"];
    EXPECT_GE(first, stood - 0.1 + 3.0);
    EXPECT_LE(first, stood + 3.0 + 2 * kFrame);
    // Then the pause plus the attack's length (its animation, 1.3 s, less 0.1 s), each time.
    EXPECT_NEAR(attacks[1]["t"].get<double>() - first, 3.0 + 1.2, 2 * kFrame);
    EXPECT_NEAR(attacks[2]["t"].get<double>() - attacks[1]["t"].get<double>(), 3.0 + 1.2, 2 * kFrame);
    // Each attack is heard on its frame.
    std::vector<json> heard, attacked;
    for (auto& l : SimHarness::Only(lines, "sound"))
        if (l["name"] == "Sounds/BossAttack") heard.push_back(l["t"]);
    for (auto& a : attacks) attacked.push_back(a["t"]);
    EXPECT_EQ(heard, attacked);
    // Its weapon struck the wall: the health fell.
    auto states = SimHarness::Only(lines, "state");
    EXPECT_LT(states.back()["plants"][0]["health"].get<int>(), 100000);
}

TEST(BossWeapons, AWeaponReachingIntoTheNextLanesStrikesOnlyThroughItsOwnRowsPlant) {
    // The warlord's weapon made three rows tall swings across the walls above and below its own wall:
    // its own wall loses what it loses without them, and they lose nothing.
    auto run = [](std::vector<int> rows) {
        SimHarness h;
        EditWarlordWeapon(h, [](json& w) { ComponentOf(w, "BoxCollider2D")["size"] = {0.18, 3}; });
        h.content.Edit("data/plants.json", [](json& j) { j["plants"][kWall]["health"] = 100000; });
        json scenario = Against(kWarlord, {8}, 20, rows);
        scenario["level"] = 6;  // five open lanes
        return LastHealths(h.Run(scenario));
    };
    std::map<int, int> alone = run({kRow}), flanked = run({kRow - 1, kRow, kRow + 1});
    ASSERT_EQ(alone.size(), 1u);
    ASSERT_EQ(flanked.size(), 3u);
    EXPECT_LT(alone[kRow], 100000);
    EXPECT_EQ(flanked[kRow], alone[kRow]);
    EXPECT_EQ(flanked[kRow - 1], 100000);
    EXPECT_EQ(flanked[kRow + 1], 100000);
}

TEST(BossWeapons, AWeaponWhoseTemplateLeavesItsDamageAtZeroStrikesForNothing) {
    SimHarness h;
    // Only the base damage is set; the damage handed to the hits keeps its default.
    EditWarlordWeapon(h, [](json& w) {
        json& weapon = ComponentOf(w, "Weapon");
        EXPECT_GT(weapon["baseDamage"].get<int>(), 0);
        weapon.erase("damage");
    });
    const int full = h.content.Read("data/plants.json")["plants"][kWall]["health"];
    auto lines = h.Run(Against(kWarlord, {8}, 20));
    // It goes on swinging at the wall, which never loses a point.
    EXPECT_GE(Attacks(lines).size(), 4u);
    auto states = SimHarness::Only(lines, "state");
    ASSERT_FALSE(states.empty());
    for (auto& s : states) {
        ASSERT_EQ(s["plants"].size(), 1u) << s["t"];
        EXPECT_EQ(s["plants"][0]["health"], full) << s["t"];
    }
}

struct ArmingCase {
    int bossID;
    std::vector<int> attacks;
};

class ArmedSecondAttack : public testing::TestWithParam<ArmingCase> {};

TEST_P(ArmedSecondAttack, OnlyVariantOneArmsItAfterThreeOrdinaryAttacks) {
    SimHarness h;
    h.content.Edit("Prefabs/Monsters/Chieftain.json", [](json& j) { j["components"][0]["bossID"] = GetParam().bossID; });
    h.content.Edit("data/plants.json", [](json& j) { j["plants"][kWall]["health"] = 100000; });
    auto lines = h.Run(Against(kChieftain, {8}, 30));
    std::vector<int> attacks = Attacks(lines);
    ASSERT_GE(attacks.size(), GetParam().attacks.size());
    attacks.resize(GetParam().attacks.size());
    EXPECT_EQ(attacks, GetParam().attacks);
}

INSTANTIATE_TEST_SUITE_P(, ArmedSecondAttack,
                         testing::Values(ArmingCase{1, {0, 0, 0, 1, 1, 1, 1}}, ArmingCase{0, {0, 0, 0, 0, 0, 0, 0}}));

// A wizard (it stands off 1.6 from the wall at column 6) whose fire magic covers the whole board and strikes every row, against one wall of known
// health: each strike of a volley takes `damage` off the wall once.
struct WizardVolley : testing::Test {
    SimHarness h;
    static constexpr int kDamage = 10;
    void SetUp() override {
        h.content.Edit("data/monsters.json", [](json& j) { j["monters"][kWizard]["damageBasic"] = kDamage; });
        h.content.Edit("Prefabs/Monsters/FireMagic.json", [](json& j) {
            j["components"][0]["type"] = "MutilAll";
            j["components"][1]["size"] = {20, 20};
        });
        // The fire ball lands nothing: its carrier strikes no plant.
        h.content.Edit("Prefabs/Monsters/FireBallExplosion.json", [](json& j) { j["components"][0]["type"] = "Normal"; });
    }
    static std::vector<int> Healths(const std::vector<json>& lines) {
        std::vector<int> out;
        for (auto& s : SimHarness::Only(lines, "state"))
            if (!s["plants"].empty()) out.push_back(s["plants"][0]["health"]);
        return out;
    }
};

TEST_F(WizardVolley, TheFirstAttackIsAVolleyOfSevenStrikesAndTheNextNeedsTheEightSecondRefill) {
    auto lines = h.Run(Against(kWizard, {6}, 40));
    auto attacks = SimHarness::Only(lines, "bossAttack");
    ASSERT_GE(attacks.size(), 4u);
    EXPECT_EQ(attacks[0]["kind"], "BossPhapSu");
    EXPECT_EQ(attacks[0]["attack"], 1);
    double volley = attacks[0]["t"];
    std::vector<int> health = Healths(lines);
    ASSERT_FALSE(health.empty());
    EXPECT_EQ(health.back() % kDamage, 0);
    // Every strike that ever landed is a volley's: the first volley made seven.
    int firstVolleyLoss = 0;
    for (auto& s : SimHarness::Only(lines, "state"))
        if (s["t"].get<double>() > volley + 2.5 && s["t"].get<double>() < volley + 3.0)
            firstVolleyLoss = 700 - s["plants"][0]["health"].get<int>();
    EXPECT_EQ(firstVolleyLoss, 7 * kDamage);
    // The mana empties with the seventh strike (the first on the next frame, the last 1.8 s later: the
    // attack, 2.2 s less 0.1 s, lasts longer) and is full 8 s later; the next volley is the first attack
    // after that, and the attack before it threw a fire ball.
    double emptied = volley + kFrame + 1.8, refilled = emptied + 8;
    size_t next = 1;
    while (next < attacks.size() && attacks[next]["attack"] == 0) ++next;
    ASSERT_LT(next, attacks.size());
    EXPECT_GE(attacks[next]["t"].get<double>(), refilled - kFrame);
    EXPECT_LT(attacks[next - 1]["t"].get<double>(), refilled);
    for (auto& s : SimHarness::Only(lines, "state")) {
        double t = s["t"];
        if (t > emptied + 0.05 && t < emptied + 1) {
            EXPECT_EQ(s["monsters"][0]["mana"], 0) << t;
        }
        if (t > refilled + 0.05 && t < attacks[next]["t"].get<double>()) {
            EXPECT_EQ(s["monsters"][0]["mana"], 7) << t;
        }
    }
}

TEST_F(WizardVolley, AVolleyThatOutlastsItsAttackCastsSevenMoreStrikes) {
    // The volley on the 1.2 s attack animation: its attack ends after 1.1 s, when four strikes have
    // been cast (the first on the next frame, then every 0.3 s); seven more follow.
    h.content.Edit("Prefabs/Monsters/Wizard.json",
                   [](json& j) { j["components"][0]["attackAnims"] = {"attack", "attack"}; });
    auto lines = h.Run(Against(kWizard, {6}, 20));
    auto attacks = SimHarness::Only(lines, "bossAttack");
    ASSERT_GE(attacks.size(), 2u);
    ASSERT_EQ(attacks[0]["attack"], 1);
    double volley = attacks[0]["t"];
    int loss = 0;
    for (auto& s : SimHarness::Only(lines, "state"))
        if (s["t"].get<double>() > volley + 3.4 && s["t"].get<double>() < volley + 3.6)
            loss = 700 - s["plants"][0]["health"].get<int>();
    EXPECT_EQ(loss, 11 * kDamage);
}

TEST(Bosses, TheGateBossWalksPastPlantsCastsBelowFourAndStandsTenSeconds) {
    SimHarness h;
    // A wall it passes (column 8, x 4.0) and one it reaches once it stands (column 7, x 3.1).
    auto lines = h.Run(Against(kGatekeeper, {8, 7}, 40));
    auto gates = SimHarness::Only(lines, "gate");
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_EQ(gates[0]["row"], kRow);
    // The entrance opens 0.7 in front of the boss, which stopped on the first frame left of x = 4.
    EXPECT_LT(gates[0]["x"].get<double>(), 4 - 0.7);
    EXPECT_GT(gates[0]["x"].get<double>(), 4 - 0.7 - 0.01);
    auto attacks = SimHarness::Only(lines, "bossAttack");
    ASSERT_GE(attacks.size(), 2u);
    // The gate's cast (its 1.5 s animation and 0.1 s) comes first; it did not stop at the first wall.
    EXPECT_EQ(attacks[0]["attack"], 1);
    double gate = gates[0]["t"];
    EXPECT_NEAR(gate - attacks[0]["t"].get<double>(), 1.6, 2 * kFrame);
    // Ten seconds standing, then the plain cycle: the attack pause (1.6 s) at the wall in reach.
    EXPECT_EQ(attacks[1]["attack"], 0);
    EXPECT_NEAR(attacks[1]["t"].get<double>() - gate, 10 + 1.6, 3 * kFrame);
    for (auto& s : SimHarness::Only(lines, "state")) {
        double t = s["t"];
        if (t > gate && t < gate + 10) {
            EXPECT_EQ(s["monsters"][0]["state"], "Idle") << t;
            EXPECT_EQ(s["monsters"][0]["skill"], 1) << t;
        }
    }
}

// Its own gate does not carry the gate boss: its blows swing through the entrance in front of it, and
// it stays at the wall it reached, blow after blow, rather than skipping past it towards the house.
TEST(Bosses, TheGateBossFightsAtItsPlantThroughItsOwnGate) {
    SimHarness h;
    auto lines = h.Run(Against(kGatekeeper, {8, 7}, 30));
    auto gates = SimHarness::Only(lines, "gate");
    ASSERT_EQ(gates.size(), 1u);
    const double gate = gates[0]["t"];
    size_t blows = 0;
    for (auto& a : SimHarness::Only(lines, "bossAttack")) blows += a["attack"] == 0;
    EXPECT_GE(blows, 3u);
    int wall = 700;
    double leftmost = 9;
    for (auto& s : SimHarness::Only(lines, "state")) {
        if (s["t"].get<double>() < gate) continue;
        ASSERT_EQ(s["monsters"].size(), 1u);
        leftmost = std::min(leftmost, s["monsters"][0]["x"].get<double>());
        for (auto& p : s["plants"])
            if (p["col"] == 7) wall = p["health"];
    }
    // It stopped just left of x = 4 and moved no more.
    EXPECT_GT(leftmost, 3.9);
    EXPECT_LT(wall, 700 - 2 * 70);
}

}  // namespace
