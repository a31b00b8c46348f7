/*
 * Checks the values that plants share: reload time, damage, the buffs on both, and the plant
 * record that sets them. Each value exists as a base and as a current figure; a buff computes the
 * current one from the base, and writing the base resets the current one. The remaining cases
 * cover a plant without health and the messages passed on to the concrete kind, here StillPlant.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlantFixture.h"

using namespace planttest;

namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {0.6, 1},
                                               {2.49, 2}, {-0.5, 0}, {-1.5, -2}, {37.5, 38}, {22.5, 22}};
    for (auto [in, out] : cases) EXPECT_EQ(BasePlant::RoundHalfEven(in), out) << in;
}

class BasePlantTest : public PlantWorld {};

TEST_F(BasePlantTest, BuffsRoundFromTheBaseValues) {
    struct Case {
        float delay;
        float buffedReload;
    };
    // The buffed reload is half the base, rounded half to even: 3 gives 1.5 and then 2, 5 gives
    // 2.5 and also 2. A base of 1 gives 0.5 and ends at 0.
    for (Case c : {Case{1, 0}, Case{3, 2}, Case{5, 2}, Case{1.2f, 1}, Case{0.8f, 0}}) {
        auto* p = BuildPlant<StillPlant>();
        p->TimeReloadBase(c.delay);
        p->BuffSpeedValue();
        EXPECT_EQ(p->TimeReload(), c.buffedReload) << c.delay;
        p->DefaultSpeedValue();
        // The default is the exact base again, so 1.2 returns unrounded.
        EXPECT_EQ(p->TimeReload(), c.delay);
    }
    struct Hit {
        int damage, buffed;
    };
    // The buffed damage is one and a half times the base: 25 gives 37.5 and then 38, 15 gives 22.5
    // and then 22.
    for (Hit h : {Hit{25, 38}, Hit{15, 22}, Hit{20, 30}, Hit{0, 0}}) {
        auto* p = BuildPlant<StillPlant>();
        p->DamagePerShootBase(h.damage);
        p->BuffDamageValue();
        EXPECT_EQ(p->DamagePerShoot(), h.buffed) << h.damage;
    }
}

TEST_F(BasePlantTest, BuffsNeverStackAndABaseWriteReplacesTheBuffedValue) {
    auto* p = BuildPlant<StillPlant>();
    p->DamagePerShootBase(20);
    p->TimeReloadBase(3);
    p->BuffDamageValue();
    // Computed from the base of 20 again, so it stays 30; building on the buffed value would give
    // 45.
    p->BuffDamageValue();
    p->BuffSpeedValue();
    p->BuffSpeedValue();
    EXPECT_EQ(p->DamagePerShoot(), 30);
    EXPECT_EQ(p->TimeReload(), 2);

    p->DamagePerShootBase(40);
    p->TimeReloadBase(4);
    EXPECT_EQ(p->DamagePerShoot(), 40);
    EXPECT_EQ(p->TimeReload(), 4);
    // Works from the new base: 40 becomes 60.
    p->BuffDamageValue();
    EXPECT_EQ(p->DamagePerShoot(), 60);
}

TEST_F(BasePlantTest, ApplyingARecordSetsHealthShieldReloadAndDamage) {
    auto* p = BuildPlant<StillPlant>();
    // Current values alone are set here, to show that the record overwrites them along with the
    // bases.
    p->DamagePerShoot(99);
    p->TimeReload(9);
    auto record = Record(250, 35, 1.5f);
    record.name = "archer";
    p->PlantData(record);
    auto* h = p->gameObject().GetComponent<HealPlants>();
    EXPECT_EQ(h->basicHealth, 250);
    EXPECT_EQ(h->currentHealth, 250);
    // The record has no separate shield figure in this test; its health of 250 fills the shield as
    // well.
    EXPECT_EQ(h->basicSeld, 250);
    EXPECT_EQ(h->currentSeld, 250);
    EXPECT_EQ(p->timeReloadBase, 1.5f);
    EXPECT_EQ(p->timeReload, 1.5f);
    EXPECT_EQ(p->damagePerShootBase, 35);
    EXPECT_EQ(p->damagePerShoot, 35);
    EXPECT_EQ(p->PlantData().name, "archer");
}

TEST_F(BasePlantTest, ARecordOnAPlantWithoutHealthIsLoggedNotFatal) {
    engine::Object* o = world->CreateObject("Bare");
    auto* p = o->AddComponent<StillPlant>();
    p->PlantData(Record(100, 20, 1));
    // The rest of the record is still applied when there is no health component to fill.
    EXPECT_EQ(p->damagePerShoot, 20);
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& l) {
        return l.find("Bare: no HealPlants; it cannot be hurt") != std::string::npos;
    }));
}

TEST_F(BasePlantTest, LifeCycleMessagesReachTheKind) {
    auto* p = BuildPlant<StillPlant>();
    p->gameObject().SendMessage("DeadthState");
    p->gameObject().SendMessage("RebonState");
    // An unknown message is dropped. The two known ones are matched by these exact spellings.
    p->gameObject().SendMessage("SomethingElse");
    EXPECT_EQ(p->heard, (std::vector<std::string>{"DeadthState", "RebonState"}));
}

}  // namespace
