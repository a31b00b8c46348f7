/*
 * Breaks one boss template at a time and checks that the battle carries on. Each FaultCase pairs
 * an edit to a template with the log line expected in return. The one parameterised test applies
 * the edit, plays forty seconds against a wall and searches the recorded lines. The edit has to
 * come before Run, which plays the whole battle and hands back only its record.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SimHarness.h"

namespace {

using nlohmann::json;

constexpr int kWarlord = 4, kChieftain = 5, kWizard = 7, kGatekeeper = 8;

struct FaultCase {
    const char* name;
    int boss;
    const char* file;  // the template broken
    std::function<void(json&)> edit;
    // Compared whole with the logged text, so a message reworded in the game must be reworded here
    // too.
    const char* line;  // the log line it writes
    // A lower bound; the zero given for the warlord without Movement asks no attack of it.
    size_t blows = 3;  // attacks it makes all the same
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class BossTemplateFault : public testing::TestWithParam<FaultCase> {};

// A boss whose template lacks a piece it uses says so in a line naming what is missing, and the battle
// goes on: the boss still stands at the wall in its lane and attacks again and again (one that cannot
// walk stays where it was made).
TEST_P(BossTemplateFault, SaysWhatIsMissingAndTheBossFightsOn) {
    const FaultCase& c = GetParam();
    SimHarness h;
    h.content.Edit(c.file, c.edit);
    json actions = {{{"at", 0}, {"place", {{"plant", 9}, {"row", 2}, {"col", 7}}}},
                    {{"at", 0}, {"spawn", {{"monster", c.boss}, {"row", 2}}}}};
    auto lines = h.Run({{"seed", 4}, {"actions", actions}, {"until", {{"time", 40}}}});
    size_t said = 0;
    for (auto& l : SimHarness::Only(lines, "log")) said += l["text"] == c.line;
    EXPECT_GE(said, 1u);
    EXPECT_GE(SimHarness::Only(lines, "bossAttack").size(), c.blows);
    // The run has to end on its time limit, not on a victory or a defeat.
    EXPECT_EQ(lines.back()["reason"], "time");
}

// Leaves index 0 alone in the list, so a boss that looks up attackAnims[1] finds nothing there;
// three bosses share this edit.
void OnlyOneAttack(json& j) {
    j["components"][0]["attackAnims"] = {"attack"};
}

// The edits pick components by position, so their order in the template files matters: in
// Warlord.json erase(1) has to take Movement and erase(2) MonterHealth. After a reordering another
// piece would go and the expected line would not be logged.
INSTANTIATE_TEST_SUITE_P(
    , BossTemplateFault,
    testing::Values(
        FaultCase{
            "HitWithoutMonterAttack", kChieftain, "Prefabs/Monsters/ChieftainHit.json",
            [](json& j) { j["components"].erase(0); },
            "Weapon: field \"EffectHit\": template \"Prefabs/Monsters/ChieftainHit\" lacks MonterAttack on its root "
            "(a weapon's hit)"},
        FaultCase{"FireBallWithoutBullet", kWizard, "Prefabs/Monsters/FireBall.json",
                  [](json& j) { j["components"].erase(0); },
                  "Wizard: field \"FireBallPr\": template \"Prefabs/Monsters/FireBall\" lacks Bullet on its root (a fire "
                  "ball)"},
        FaultCase{"WizardVolleyNotInItsSkeleton", kWizard, "Prefabs/Monsters/Wizard.json",
                  [](json& j) { j["components"][0]["attackAnims"][1] = "volleyy"; },
                  "Wizard: field \"attackAnims[1]\": \"volleyy\" is no animation of skeletons/monsters/Wizard; its "
                  "volley will take no time"},
        FaultCase{"WizardWithoutVolley", kWizard, "Prefabs/Monsters/Wizard.json", OnlyOneAttack,
                  "Wizard: no attackAnims[1] for its volley; it will take no time"},
        FaultCase{"GatekeeperWithoutGate", kGatekeeper, "Prefabs/Monsters/Gatekeeper.json", OnlyOneAttack,
                  "Gatekeeper: no attackAnims[1] for its gate; it will take no time"},
        FaultCase{"ArmingChieftainWithoutSecondAttack", kChieftain, "Prefabs/Monsters/Chieftain.json",
                  OnlyOneAttack, "Chieftain: no attackAnims[1] for its second attack; it will take no time"},
        FaultCase{"WarlordWithoutMovement", kWarlord, "Prefabs/Monsters/Warlord.json",
                  [](json& j) { j["components"].erase(1); },
                  "Warlord: no Movement; it stands where it was made", 0},
        FaultCase{"WarlordWithoutHealth", kWarlord, "Prefabs/Monsters/Warlord.json",
                  [](json& j) { j["components"].erase(2); }, "Warlord: no MonterHealth; it cannot be hurt"}),
    [](const testing::TestParamInfo<FaultCase>& i) { return std::string(i.param.name); });

}  // namespace
