/*
 * These tests run one monster against plants in a stepped battle and read its state, its checkHit
 * flag and the engine clock. A monster first stands without a collider, then walks, turns Idle on
 * contact with a plant and alternates attack animations with pauses; damage travels in a separate
 * hit object that appears partway through the animation. NextBlow finds the start of a blow and
 * HitObjects shows whether its damage was released, so the tests can check timing, lost targets
 * and death at each stage.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "monsters/MonterHealth.h"
#include "monsters/Movement.h"
#include "projectiles/MonterAttack.h"

using namespace battletest;

namespace {

class MonterBaseTest : public BattleFixture {
protected:
    // Steps until the monster starts a blow (checkHit turns on); returns the time or -1.
    double NextBlow(MonterBase* m, double within) {
        // A blow already under way has to end first, so the time returned is the moment checkHit
        // turns on and not somewhere inside an old blow. The limit applies to each of the two
        // waits separately, so a call may take up to twice that long.
        if (m->checkHit && !RunUntil([&] { return !m->checkHit; }, within)) return -1;
        return RunUntil([&] { return m->checkHit; }, within) ? engine->time() : -1;
    }
    // Destroyed objects are skipped because they can still be in the engine's list when the count
    // is taken.
    int HitObjects() const {
        int n = 0;
        for (auto& o : engine->objects())
            if (!o->IsDestroyed() && o->GetComponent<MonterAttack>()) ++n;
        return n;
    }
};

TEST_F(MonterBaseTest, ReadsAttackTimingFromTheSkeleton) {
    MonterBase* m = Monster(2, 0);
    EXPECT_FLOAT_EQ(m->timeAttackAnimation, kAttack);
    EXPECT_FLOAT_EQ(m->timeHitEffect, kAttack * 0.5f);
    EXPECT_FLOAT_EQ(m->timeLoad, 1.0f);
    EXPECT_EQ(m->damage, 10);
    EXPECT_EQ(m->gameObject().GetComponent<MonterHealth>()->currentHealth, 200);
    EXPECT_FLOAT_EQ(m->gameObject().GetComponent<Movement>()->speed, 0.5f);
}

TEST_F(MonterBaseTest, StartsHittableAndWalkingAfterATenthOfASecond) {
    MonterBase* m = Monster(2, 3);
    auto* box = m->gameObject().GetComponent<engine::BoxCollider2D>();
    EXPECT_FALSE(box->enabled());
    // Five frames of 1/60 s make 0.083 s, still short of 0.1 s; the single step after the checks
    // reaches it. Splitting 5 + 1 pins the start to one exact frame.
    Step(5);  // 0.083 s
    EXPECT_EQ(m->state, MonterState::None);
    EXPECT_FLOAT_EQ(m->transform().position().x, 3);
    Step();
    EXPECT_EQ(m->state, MonterState::Walk);
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(m->anim->CurrentAnimation(), "walk");
    Run(1);
    EXPECT_NEAR(m->transform().position().x, 3 - 0.5f * 1, 0.02);
}

TEST_F(MonterBaseTest, FirstBlowAtOnceThenOnePerAnimationAndPause) {
    HealPlants* plant = Plant(2, -0.4f, 1000);
    MonterBase* m = Monster(2, 0);
    double first = NextBlow(m, 1);
    ASSERT_GE(first, 0);
    // Contact in the first walking frame, and the blow in that same frame.
    EXPECT_NEAR(first, 0.1 + kDt, kDt + 1e-6);
    EXPECT_EQ(m->state, MonterState::Idle);
    EXPECT_FLOAT_EQ(m->gameObject().GetComponent<Movement>()->speed, 0);
    // The hit object lands halfway through the attack animation.
    ASSERT_TRUE(RunUntil([&] { return plant->currentHealth < 1000; }, 1));
    // With an animation of 0.8 s the damage is due 0.4 s after the blow starts. Two frames are
    // allowed, as the hit object has to be created and then touch the plant.
    EXPECT_NEAR(engine->time() - first, kAttack * 0.5f, 2 * kDt);
    EXPECT_EQ(plant->currentHealth, 990);
    double second = NextBlow(m, 3);
    ASSERT_GE(second, 0);
    // The gap is the 0.8 s animation plus the 1 s pause. It may run over by one frame but must not
    // fall short; the 1e-4 only absorbs rounding of the clock.
    EXPECT_GE(second - first, kAttack + 1.0 - 1e-4);
    EXPECT_LE(second - first, kAttack + 1.0 + kDt + 1e-4);
    EXPECT_EQ(m->anim->CurrentAnimation(), "attack");
}

class MonsterBlowsAt : public MonterBaseTest, public testing::WithParamInterface<std::pair<double, long>> {};

// The pause counts from the frame the attack animation ended on and must be exceeded, not just reached:
// at every frame time the blows are the animation's frames, the pause's and one more apart.
TEST_P(MonsterBlowsAt, TheAnimationAndMoreThanThePauseApart) {
    // The frame time is changed before anything is spawned, so that both blows are measured with
    // the same step.
    dt = GetParam().first;
    Plant(2, -0.4f, 1000);
    MonterBase* m = Monster(2, 0);
    double first = NextBlow(m, 1);
    double second = NextBlow(m, 3);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_EQ(std::lround((second - first) / dt), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(, MonsterBlowsAt,
                         testing::Values(std::pair{1.0 / 60, 48L + 60 + 1}, std::pair{1.0 / 64, 52L + 64 + 1},
                                         std::pair{0.01, 80L + 100 + 1}, std::pair{0.02, 40L + 50 + 1}));

TEST_F(MonterBaseTest, NextPlantWaitsTheFullPauseWithTheAttackLooping) {
    HealPlants* first = Plant(2, -0.4f, 1000);
    // The last argument is the pause, set to 1.5 s here so that it can't be confused with the
    // usual 1 s.
    MonterBase* m = Monster(2, 0, 200, 10, 1.5f);
    ASSERT_GE(NextBlow(m, 1), 0);
    engine->Destroy(&first->gameObject());
    ASSERT_TRUE(RunUntil([&] { return m->state == MonterState::Walk; }, 2));
    Plant(2, -1.6f, 1000);
    ASSERT_TRUE(RunUntil([&] { return m->state == MonterState::Idle; }, 5));
    double contact = engine->time();
    // After an earlier blow, contact with another plant starts the attack animation at once but
    // not a blow: checkHit turns on only after the full pause, counted from this contact.
    EXPECT_EQ(m->anim->CurrentAnimation(), "attack");
    double blow = NextBlow(m, 3);
    ASSERT_GE(blow, 0);
    EXPECT_NEAR(blow - contact, 1.5, kDt + 1e-4);
}

TEST_F(MonterBaseTest, PlantGoneDuringTheBlowStillGetsTheHitAndTheMonsterWaitsForTheAnimation) {
    HealPlants* plant = Plant(2, -0.4f, 1000);
    MonterBase* m = Monster(2, 0);
    double blow = NextBlow(m, 1);
    ASSERT_GE(blow, 0);
    engine->Destroy(&plant->gameObject());
    Step();
    // The hit object is still released although its target was destroyed, and the monster stays
    // Idle meanwhile; it walks again only when the 0.8 s animation has run out.
    ASSERT_TRUE(RunUntil([&] { return HitObjects() == 1; }, 1));
    EXPECT_EQ(m->state, MonterState::Idle);
    ASSERT_TRUE(RunUntil([&] { return m->state == MonterState::Walk; }, 1));
    EXPECT_NEAR(engine->time() - blow, kAttack, kDt + 1e-4);
    EXPECT_EQ(m->anim->CurrentAnimation(), "walk");
}

TEST_F(MonterBaseTest, KilledDuringTheBlowStillHitsAndNeverWalksAgain) {
    Plant(2, -0.4f, 1000);
    MonterBase* m = Monster(2, 0);
    ASSERT_GE(NextBlow(m, 1), 0);
    auto* box = m->gameObject().GetComponent<engine::BoxCollider2D>();
    // 500 exceeds the 200 health, so the monster dies inside the blow. State, collider and
    // animation have to change within this call, since no frame is stepped before they are
    // checked.
    m->gameObject().GetComponent<MonterHealth>()->TakenDamage(500);
    EXPECT_EQ(m->state, MonterState::Dead);
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(m->anim->CurrentAnimation(), "death");
    ASSERT_TRUE(RunUntil([&] { return HitObjects() == 1; }, 1));
    // The hit came about 0.4 s into the blow, so 1.5 s more ends at 1.9 s, beyond the animation
    // and pause (1.8 s). A dead monster that resumed its cycle would show it by then.
    Run(1.5);
    EXPECT_EQ(m->state, MonterState::Dead);
    EXPECT_FALSE(m->checkHit);
    EXPECT_FLOAT_EQ(m->gameObject().GetComponent<Movement>()->speed, 0);
}

TEST_F(MonterBaseTest, ReachSeesOnlyPlantsTaggedPlantsOfItsOwnRow) {
    struct Case {
        const char* what;
        int row;
        const char* tag;
        bool stops;
    } cases[] = {{"own row", 2, "Plants", true}, {"row above", 1, "Plants", false}, {"untagged", 2, "Untagged", false}};
    // The cases share one engine, so each removes its plant and monster and steps once; leftovers
    // would otherwise be within reach of the next monster.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HealPlants* p = Plant(c.row, -0.3f, 100, c.tag);
        // A plant of another row overlapping the reach: its collider is made tall enough to cross row 2.
        p->gameObject().GetComponent<engine::BoxCollider2D>()->size = {0.5f, 2.5f};
        MonterBase* m = Monster(2, 0);
        // 0.2 s is past the 0.1 s start, so a monster that found no target is already walking.
        Run(0.2);
        EXPECT_EQ(m->FindTarget(), c.stops);
        EXPECT_EQ(m->state, c.stops ? MonterState::Idle : MonterState::Walk);
        engine->Destroy(&p->gameObject());
        engine->Destroy(&m->gameObject());
        Step();
    }
}

TEST_F(MonterBaseTest, DeadBeforeStartingStaysDead) {
    MonterBase* m = Monster(2, 0);
    m->gameObject().GetComponent<MonterHealth>()->TakenDamage(1000);
    // The run goes past 0.1 s, when a living monster would enable its collider and walk. The start
    // must leave a dead one alone, which the unchanged x of 0 confirms.
    Run(0.3);
    EXPECT_EQ(m->state, MonterState::Dead);
    EXPECT_FALSE(m->gameObject().GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FLOAT_EQ(m->transform().position().x, 0);
}

}  // namespace
