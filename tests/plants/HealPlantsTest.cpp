/*
 * Checks the health of a plant: blows, shield, death, rebirth by a ring, and timed buffs. Make
 * plants a StillPlant in row 3 and keeps its health, its cell and a reference to its object. Death
 * is a routine over time: the message and the sound come at once, an effect at 0.1 seconds, and at
 * about 1.1 either the removal or the way to a rebirth. Tests step right up to these moments and
 * one frame beyond, so the delays themselves are fixed by the checks.
 */
#include <gtest/gtest.h>

#include "PlantFixture.h"
#include "services/BKMusic.h"

using namespace planttest;

namespace {

class HealPlantsTest : public PlantWorld {
protected:
    StillPlant* plant = nullptr;
    HealPlants* health = nullptr;
    Cell* cell = nullptr;
    // Turns false when the plant's object is destroyed, so it can be tested after the removal,
    // when `plant` and `health` must no longer be used.
    engine::ObjRef root;

    // Each call plants a new plant and points all members at it. The record gives `hp` to both
    // health and shield, a damage of 20 and a reload of 1.
    void Make(int hp = 100) {
        plant = Plant(BuildPlant<StillPlant>(3), Record(hp, 20, 1), {1, -1, 0});
        health = plant->gameObject().GetComponent<HealPlants>();
        cell = plant->Cell();
        root = &plant->gameObject();
    }
    bool Shown(const engine::ObjRef& picture) const { return picture->activeSelf(); }
    // The rows a picture has been given so far, in order, as noted by its RowProbe.
    std::vector<int> RowsOf(const engine::ObjRef& picture) const { return picture->GetComponent<RowProbe>()->rows; }
};

TEST_F(HealPlantsTest, BlowsAgainstHealthAndShield) {
    // `seld` is the stored shield amount and `hasSeld` says whether it counts. Without ReloadSeld
    // the amount is already 100, yet blows go straight to health, as the unshielded rows show.
    struct Case {
        bool shield;
        int blow;
        int health, seld;
        bool hasSeld, dead;
    };
    const Case cases[] = {
        {true, 150, 100, 0, false, false},  // the shield takes the whole blow, also what exceeds it
        {true, 100, 100, 0, false, false},  // a shield at exactly 0 is gone
        {true, 60, 100, 40, true, false},
        {false, 99, 1, 100, false, false},
        {false, 100, 0, 100, false, true},  // exactly 0 kills
        {false, 180, 0, 100, false, true},
        {false, -50, 100, 100, false, false},  // a negative blow heals nobody
    };
    for (const Case& c : cases) {
        Make();
        if (c.shield) health->ReloadSeld();
        health->TakenDamage(c.blow);
        EXPECT_EQ(health->currentHealth, c.health) << c.blow;
        EXPECT_EQ(health->currentSeld, c.seld) << c.blow;
        EXPECT_EQ(health->hasSeld, c.hasSeld) << c.blow;
        EXPECT_EQ(health->isDead, c.dead) << c.blow;
        EXPECT_EQ(Shown(health->shell), c.hasSeld) << c.blow;
    }
}

TEST_F(HealPlantsTest, ShieldPictureJoinsThePlantsRowAndRefills) {
    Make();
    health->ReloadSeld();
    health->TakenDamage(70);
    health->ReloadSeld();
    // Filled up to 100, not added to the 30 that were left.
    EXPECT_EQ(health->currentSeld, 100);
    // One entry for each ReloadSeld: the row is given again at every refill.
    EXPECT_EQ(RowsOf(health->shell), (std::vector<int>{3, 3}));
}

TEST_F(HealPlantsTest, DeathWithoutRingFreesTheCellAndRemovesThePlant) {
    Make();
    world->CreateObject("Audio")->AddComponent<BKMusic>();
    std::vector<std::string> sounds;
    engine::Connection heard = BKMusic::Played(*world).Connect([&](const BKMusic::Request& r) { sounds.emplace_back(r.res); });
    // One frame passes before the blow, so that the plant and the music object have started.
    Step();
    health->TakenDamage(100);
    double died = Now();
    EXPECT_EQ(sounds, std::vector<std::string>{"Sounds/PlantDie"});
    EXPECT_EQ(plant->heard, std::vector<std::string>{"DeadthState"});
    health->TakenDamage(5);  // ignored while dead
    EXPECT_EQ(health->currentHealth, 0);

    RunUntil(died + 0.1);
    auto effects = Named("Probe");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NEAR(effects[0]->GetComponent<RowProbe>()->createdAt - died, 0.1, 1e-4);
    EXPECT_EQ(effects[0]->GetComponent<RowProbe>()->rows, std::vector<int>{3});
    EXPECT_NEAR(effects[0]->transform.position().x, 1, 1e-6);

    // One step before the removal, plant and cell are both untouched. The next step must change
    // the two together, or the cell would be free under a standing plant or blocked by none.
    RunUntil(died + 1.1 - kDt);
    EXPECT_TRUE(root);
    EXPECT_TRUE(cell->hasPlant);
    Step();
    EXPECT_FALSE(root);
    EXPECT_FALSE(cell->hasPlant);
    ASSERT_EQ(events.events.size(), 2u);
    EXPECT_EQ(events.events[0].first, "died");
    EXPECT_EQ(events.events[1].first, "removed");
    EXPECT_NEAR(events.events[1].second - died, 1.1, 1e-4);
}

TEST_F(HealPlantsTest, ARingBringsThePlantBackProtectedUntilTwoPointFour) {
    Make();
    // Given before death, the ring is shown as a picture. On death the picture goes at once, while
    // hasRebon stays true until the rebirth is complete.
    health->CreateRingRebon();
    EXPECT_TRUE(Shown(health->ring));
    Step();
    health->TakenDamage(100);
    double died = Now();
    EXPECT_FALSE(Shown(health->ring));
    EXPECT_TRUE(health->hasRebon);

    RunUntil(died + 1.2);
    ASSERT_EQ(plant->heard.size(), 2u);
    // The rebirth message comes at 1.2 seconds, but isDead stays true until 2.4, and that is what
    // keeps the blows of 500 from counting.
    EXPECT_NEAR(plant->heardAt[1] - died, 1.2, 1e-4);
    EXPECT_EQ(Named("Probe").size(), 2u);  // death and rebirth effects
    EXPECT_TRUE(root);
    EXPECT_TRUE(cell->hasPlant);

    health->TakenDamage(500);  // still protected
    RunUntil(died + 2.4 - kDt);
    health->TakenDamage(500);
    EXPECT_TRUE(health->isDead);
    Step();
    EXPECT_FALSE(health->isDead);
    // Back to full health, with neither blow taken off.
    EXPECT_EQ(health->currentHealth, 100);
    EXPECT_FALSE(health->hasRebon);

    health->TakenDamage(100);  // the ring is used up: this death is final
    // Past the 1.1 seconds of a death without a ring.
    RunUntil(Now() + 1.2);
    EXPECT_FALSE(root);
    EXPECT_FALSE(cell->hasPlant);
    std::vector<std::string> kinds;
    for (auto& e : events.events) kinds.push_back(e.first);
    // "removed" follows the second death alone; the first one ended in "reborn".
    EXPECT_EQ(kinds, (std::vector<std::string>{"died", "reborn", "died", "removed"}));
}

TEST_F(HealPlantsTest, ARingGivenDuringTheDeathRoutineStillRevives) {
    Make();
    health->TakenDamage(100);
    double died = Now();
    // At 1.0 the plant would have 0.1 seconds left. The ring is looked for at the end of the death
    // routine and not at the blow, so it still counts.
    RunUntil(died + 1.0);
    health->CreateRingRebon();
    RunUntil(died + 2.5);
    EXPECT_TRUE(root);
    EXPECT_FALSE(health->isDead);
    EXPECT_EQ(plant->heard, (std::vector<std::string>{"DeadthState", "RebonState"}));
    // The ring that was used is no longer shown.
    EXPECT_FALSE(Shown(health->ring));
}

TEST_F(HealPlantsTest, ProtectionsGivenAfterTheRebirthAreKept) {
    Make();
    health->CreateRingRebon();
    health->TakenDamage(100);
    double died = Now();
    // Between the rebirth at 1.2 and the end of the protection at 2.4. What ends the protection
    // must clear the used ring but not this new ring or shield.
    RunUntil(died + 1.5);
    health->CreateRingRebon();
    health->ReloadSeld();
    RunUntil(died + 3);
    EXPECT_TRUE(health->hasRebon);
    EXPECT_TRUE(Shown(health->ring));
    EXPECT_TRUE(health->hasSeld);
    EXPECT_TRUE(Shown(health->shell));
    // Falls on the kept shield: 100 - 40 leaves 60 and health is untouched.
    health->TakenDamage(40);
    EXPECT_EQ(health->currentHealth, 100);
    EXPECT_EQ(health->currentSeld, 60);
}

// A power buff lasts 10 seconds. Cast again at 5 it must run to 15, so the first cast's end at 10
// must not switch it off.
TEST_F(HealPlantsTest, RecastingAPowerBuffRestartsItsFullDuration) {
    Make();
    plant->DamagePerShootBase(25);
    health->BuffPower();
    // 25 times 1.5 is 37.5, rounded to the even 38.
    EXPECT_EQ(plant->damagePerShoot, 38);
    EXPECT_TRUE(Shown(health->powerEffect));
    EXPECT_EQ(RowsOf(health->powerEffect), std::vector<int>{3});
    RunUntil(5);
    health->BuffPower();
    RunUntil(15 - kDt);
    EXPECT_EQ(plant->damagePerShoot, 38);
    EXPECT_TRUE(Shown(health->powerEffect));
    Step();
    EXPECT_EQ(plant->damagePerShoot, 25);
    EXPECT_FALSE(Shown(health->powerEffect));
}

TEST_F(HealPlantsTest, BuffsAreIndependentAndOutliveADeathWithRebirth) {
    Make();
    plant->TimeReloadBase(3);
    // Speed is cast at 0 and ends at 10; power is cast at 4 and ends at 14. Each end must leave
    // the other buff's value and picture alone.
    health->BuffSpeed();
    RunUntil(4);
    health->BuffPower();
    EXPECT_EQ(plant->timeReload, 2);
    EXPECT_EQ(plant->damagePerShoot, 30);
    health->CreateRingRebon();
    health->TakenDamage(100);
    // One second after the blow, in the middle of the death routine.
    RunUntil(5);
    EXPECT_TRUE(Shown(health->speedEffect));  // still shown while dead
    EXPECT_TRUE(Shown(health->powerEffect));
    RunUntil(10 + kDt);
    EXPECT_EQ(plant->timeReload, 3);
    EXPECT_FALSE(Shown(health->speedEffect));
    EXPECT_EQ(plant->damagePerShoot, 30);
    RunUntil(14 + kDt);
    EXPECT_EQ(plant->damagePerShoot, 20);
    EXPECT_FALSE(Shown(health->powerEffect));
}

TEST_F(HealPlantsTest, APlantWithoutACellIsRemovedWithoutTouchingTheGrid) {
    Make();
    // Unlinked from the plant's side alone: the cell still says it is occupied and nobody clears
    // that when the plant goes.
    plant->Cell(nullptr);
    health->TakenDamage(100);
    RunUntil(1.2);
    EXPECT_FALSE(root);
    EXPECT_TRUE(cell->hasPlant);
}

TEST_F(HealPlantsTest, ATemplateHealthWithoutARecordIsFullAtTheStart) {
    auto* p = BuildPlant<StillPlant>();
    auto* h = p->gameObject().GetComponent<HealPlants>();
    h->basicHealth = 300;
    // Activated after basicHealth is set, so the start has 300 to fill the current health from.
    p->gameObject().SetActive(true);
    EXPECT_EQ(h->currentHealth, 300);
}

}  // namespace
