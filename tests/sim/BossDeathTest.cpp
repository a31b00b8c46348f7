#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "SimHarness.h"

namespace {

using nlohmann::json;
using Lines = std::vector<json>;

constexpr int kWarlord = 4, kWizard = 7, kGatekeeper = 8;
// The sturdy wall plant, and the bomb skill.
constexpr int kWall = 9, kBomb = 5;
constexpr double kFrame = 1.0 / 60;

int SpawnRow(const Lines& lines) {
    auto spawns = SimHarness::Only(lines, "spawn");
    return spawns.empty() ? -1 : spawns[0]["row"].get<int>();
}

// The health of the wall of `row` in the dump nearest `t`.
int WallAt(const Lines& lines, int row, double t) {
    int health = -1;
    double best = 1e9;
    for (auto& s : SimHarness::Only(lines, "state"))
        for (auto& p : s["plants"])
            if (p["row"] == row && std::abs(s["t"].get<double>() - t) < best) {
                best = std::abs(s["t"].get<double>() - t);
                health = p["health"];
            }
    return health;
}

struct KilledCase {
    const char* name;
    int boss;
    int attack;   // it is killed during its first attack of this position
    double into;  // seconds into that attack
    void (*setUp)(SimHarness&);
    // What this kind adds; `lived` is the same battle without the bomb, `death` the time it died.
    void (*check)(const Lines& lived, const Lines& killed, double death);
};

void PrintTo(const KilledCase& c, std::ostream* os) { *os << c.name; }

// A level whose one entry is the boss, which one bomb kills; walls that neither fall nor strike back
// stand in column 7 of every lane, so it finds one whichever lane it takes.
class KilledMidAttack : public testing::TestWithParam<KilledCase> {
protected:
    SimHarness h;
    void SetUp() override {
        const int bomb = h.content.Read("Prefabs/Skills/Bomb.json")["components"][0]["damage"];
        h.content.Edit("data/monsters.json", [&](json& j) { j["monters"][GetParam().boss]["healthBasic"] = bomb; });
        h.content.Edit("data/plants.json", [](json& j) {
            j["plants"][kWall]["health"] = 100000;
            j["plants"][kWall]["damage"] = 0;
        });
        h.SetLevel(1, 5, {{GetParam().boss, 1}});
        if (GetParam().setUp) GetParam().setUp(h);
    }
    // The battle with a bomb on the skill card and a dump every 0.1 s; with `bombRow` >= 0 the bomb is
    // dropped on the boss of that row at `bombAt`.
    Lines Play(double until, int bombRow = -1, double bombAt = 0) {
        json acts = json::array();
        for (int r = 0; r < 5; ++r) acts.push_back({{"at", 0}, {"place", {{"plant", kWall}, {"row", r}, {"col", 7}}}});
        acts.push_back({{"at", 0}, {"startGame", {{"plants", {0, 1, 2, 3, 4}}, {"skills", {kBomb}}}}});
        if (bombRow >= 0) acts.push_back({{"at", bombAt}, {"skill", {{"card", 0}, {"monster", {{"row", bombRow}}}}}});
        for (int i = 1; i * 0.1 < until; ++i) acts.push_back({{"at", i * 0.1}, {"dump", true}});
        return h.Run({{"prefs", {{"RunItemSkill5", 1}}}, {"actions", acts}, {"until", {{"time", until}}}});
    }
};

TEST_P(KilledMidAttack, LiesDeadWhereItFellAndItsRemovalWinsTheLevel) {
    const KilledCase& c = GetParam();
    Lines lived = Play(40);
    const int row = SpawnRow(lived);
    double attack = -1;
    for (auto& a : SimHarness::Only(lived, "bossAttack"))
        if (a["attack"] == c.attack) {
            attack = a["t"];
            break;
        }
    ASSERT_GT(attack, 0);
    // The battle it lives on is the measure of what it would have done next.
    for (auto& d : SimHarness::Only(lived, "monsterDied")) ASSERT_GT(d["t"].get<double>(), attack + 6);

    Lines killed = Play(attack + 8, row, attack + c.into);
    ASSERT_EQ(SpawnRow(killed), row);
    auto died = SimHarness::Only(killed, "monsterDied");
    ASSERT_EQ(died.size(), 1u);
    const double death = died[0]["t"];
    // The drag lands the bomb a few frames after the press, well inside the attack (each lasts over a second).
    EXPECT_GE(death, attack + c.into);
    EXPECT_LT(death, attack + c.into + 0.1);
    for (auto& a : SimHarness::Only(killed, "bossAttack")) EXPECT_LT(a["t"].get<double>(), death);
    // Removed 2 s later: the level's last entry is counted down and the level is won.
    auto removed = SimHarness::Only(killed, "removed");
    ASSERT_EQ(removed.size(), 1u);
    const double gone = removed[0]["t"];
    EXPECT_NEAR(gone - death, 2.0, kFrame);
    EXPECT_EQ(removed[0]["left"], 0);
    auto won = SimHarness::Only(killed, "victory");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]["t"], gone);
    EXPECT_TRUE(SimHarness::Only(killed, "defeat").empty());
    for (auto& s : SimHarness::Only(killed, "state")) {
        const double t = s["t"];
        if (t <= death) continue;
        if (t >= gone) {
            EXPECT_TRUE(s["monsters"].empty()) << t;
            continue;
        }
        ASSERT_EQ(s["monsters"].size(), 1u) << t;
        EXPECT_EQ(s["monsters"][0]["state"], "Dead") << t;
        EXPECT_EQ(s["monsters"][0]["x"], died[0]["x"]) << t;
    }
    c.check(lived, killed, death);
}

// Its weapon went with it: once the hits made before have gone, its wall loses nothing more, while
// the living warlord's blow of that attack landed later in the swing.
void NoBlowAfterDeath(const Lines& lived, const Lines& killed, double death) {
    const int row = SpawnRow(killed);
    EXPECT_LT(WallAt(lived, row, death + 1.5), WallAt(lived, row, death));
    const int then = WallAt(killed, row, death + 0.3);
    for (double t = death + 0.4; t < death + 6; t += 0.5) EXPECT_EQ(WallAt(killed, row, t), then) << t;
}

// The gate still opens at the end of its cast, as it would have for the living boss, and only once.
void GateOpensOnceAtTheEndOfTheCast(const Lines& lived, const Lines& killed, double death) {
    auto livedGates = SimHarness::Only(lived, "gate");
    auto gates = SimHarness::Only(killed, "gate");
    ASSERT_EQ(livedGates.size(), 1u);
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_GT(gates[0]["t"].get<double>(), death);
    EXPECT_EQ(gates[0]["t"], livedGates[0]["t"]);
    EXPECT_EQ(gates[0]["row"], livedGates[0]["row"]);
    EXPECT_EQ(gates[0]["x"], livedGates[0]["x"]);
}

// Fire magic that strikes every plant of the board, and a fire ball that strikes none.
void BoardWideFireMagic(SimHarness& h) {
    h.content.Edit("Prefabs/Monsters/FireMagic.json", [](json& j) {
        j["components"][0]["type"] = "MutilAll";
        j["components"][1]["size"] = {20, 20};
    });
    h.content.Edit("Prefabs/Monsters/FireBallExplosion.json", [](json& j) { j["components"][0]["type"] = "Normal"; });
}

// The volley under way goes on after the wizard's death: its wall has lost as much by the end of the
// volley (seven strikes in 1.8 s, all before the removal) as the living wizard's wall.
void VolleyGoesOn(const Lines& lived, const Lines& killed, double death) {
    const int row = SpawnRow(killed);
    const int before = WallAt(killed, row, death - 0.35);
    const int atDeath = WallAt(killed, row, death);
    const int after = WallAt(killed, row, death + 1.9);
    EXPECT_LT(after, atDeath);
    EXPECT_EQ(before - after, WallAt(lived, row, death - 0.35) - WallAt(lived, row, death + 1.9));
    EXPECT_EQ(WallAt(killed, row, death + 5), after);
}

INSTANTIATE_TEST_SUITE_P(
    , KilledMidAttack,
    testing::Values(KilledCase{"MeleeBossInItsSwing", kWarlord, 0, 0.2, nullptr, NoBlowAfterDeath},
                    KilledCase{"GateBossInItsCast", kGatekeeper, 1, 0.5, nullptr, GateOpensOnceAtTheEndOfTheCast},
                    KilledCase{"WizardInItsVolley", kWizard, 1, 0.3, BoardWideFireMagic, VolleyGoesOn}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
