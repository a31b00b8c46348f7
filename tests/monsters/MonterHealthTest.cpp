/*
 * Checks how damage reaches a monster and its shield, and what follows a monster's death. Most
 * cases place a monster through BattleFixture, deal blows to MonterHealth, either directly or
 * through a Body part, and then step the engine so that delayed effects can happen. DeathCounter
 * listens to the battle events, so deaths and removals are counted separately from the state of
 * the monster itself. The shield case builds a Seld by hand on a skeleton and reads back the
 * attachment it shows.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/GameScene.h"
#include "lane/BattleEvents.h"
#include "monsters/Body.h"
#include "monsters/MonterHealth.h"
#include "monsters/Seld.h"

using namespace battletest;

namespace {

// Subscribes on construction, so it must exist before the blow it is meant to count. `left` starts
// at -1, a value that differs from the remaining count expected below.
struct DeathCounter : BattleEvents::Observer {
    explicit DeathCounter(engine::Engine& engine) { BattleEvents::Of(engine).Subscribe(*this); }
    void OnMonsterDied(engine::Object&) override { ++died; }
    void OnMonsterRemoved(engine::Object*, int left) override {
        ++removed;
        this->left = left;
    }
    int died = 0, removed = 0, left = -1;
};

class MonterHealthTest : public BattleFixture {};

// The fraction of the damage is dropped towards zero before it is subtracted: 49.9 takes 49 and
// leaves 1, 0.9 takes nothing, and -2.5 adds 2 to give 52. A huge blow stops at 0 health, and NAN
// changes nothing.
TEST_F(MonterHealthTest, DamageIsTruncatedAndDeathHappensOnce) {
    struct Case {
        int health;
        float damage;
        int left;
        bool dead;
    } cases[] = {{50, 49.9f, 1, false}, {50, 0.9f, 50, false}, {50, 50.0f, 0, true},
                 {50, 1e30f, 0, true},  {50, NAN, 50, false},  {50, -2.5f, 52, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        DeathCounter events(*engine);
        MonterBase* m = Monster(2, 0, c.health);
        auto* h = m->gameObject().GetComponent<MonterHealth>();
        h->TakenDamage(c.damage);
        EXPECT_EQ(h->currentHealth, c.left);
        EXPECT_EQ(h->isDead, c.dead);
        EXPECT_EQ(m->state == MonterState::Dead, c.dead);
        // Blows on a dead monster are ignored: no second death.
        h->TakenDamage(100);
        if (c.dead) {
            EXPECT_EQ(h->currentHealth, 0);
        }
        // One death in all rows: where the first blow did not kill, the 100 above did, since no
        // row has more than 52 health left.
        EXPECT_EQ(events.died, 1);
        engine->Destroy(&m->gameObject());
        Step();
    }
}

TEST_F(MonterHealthTest, ControllerHearsOfTheDeathTwoSecondsLater) {
    DeathCounter events(*engine);
    engine::Object* controller = engine->CreateObject("GameScene");
    auto* scene = controller->AddComponent<GameScene>();  // no catalogues here: it only counts
    MonterBase* m = Monster(2, 0);
    engine::ObjRef ref(&m->gameObject());
    scene->montersList.emplace_back(&m->gameObject());
    // Differs on purpose from the list, which holds one monster: the 1 reported as left below is
    // this counter less one, not the size of the list.
    scene->monterCount = 2;
    Run(0.5);
    m->gameObject().GetComponent<MonterHealth>()->TakenDamage(500);
    double death = engine->time();
    ASSERT_TRUE(RunUntil([&] { return events.removed > 0; }, 3));
    // The removal is noticed at a step boundary, so it may be up to one step late.
    EXPECT_NEAR(engine->time() - death, 2.0, kDt + 1e-4);
    EXPECT_EQ(events.left, 1);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(scene->montersList.empty());
}

// Pictures change at quarter bounds, and each bound belongs to the less worn side: 0.75 still
// shows worn0 while 0.74 shows worn1. From 1 upwards the whole shield is shown.
TEST_F(MonterHealthTest, ShieldShowsItsWearByQuartersAndSwitchesOffAfterItBreaks) {
    engine::Object* o = engine->Instantiate(engine::TemplateRef("Prefabs/TestMonster"));
    engine::Object* shieldObject = engine->CreateObject("Shield", o);
    auto* shield = shieldObject->AddComponent<Seld>();
    shield->seldSlot = "shield";
    shield->seldCraftAttackment = {"worn0", "worn1", "worn2", "worn3"};
    shield->skeletonAnimation = o->GetComponent<engine::SkeletonAnimation>();
    struct Case {
        float pecent;
        const char* picture;
    } cases[] = {{1.0f, "zombie_0014_Layer-5"}, {1.2f, "zombie_0014_Layer-5"}, {0.99f, "worn0"}, {0.75f, "worn0"},
                 {0.74f, "worn1"}, {0.5f, "worn1"}, {0.25f, "worn2"}, {0.24f, "worn3"}, {0.01f, "worn3"}};
    for (const auto& c : cases) {
        shield->PecentSeld(c.pecent);
        Step();
        EXPECT_FALSE(shield->updated);
        EXPECT_EQ(shield->skeletonAnimation->Attachment("shield"), c.picture) << c.pecent;
    }
    shield->maxValue = shield->value = 200;
    shield->TakenDamage(150);
    // 200 - 150 leaves 50, and 50 / 200 is 0.25.
    EXPECT_FLOAT_EQ(shield->pecentSeld, 0.25f);
    shield->TakenDamage(60);
    Step();
    // The breaking blow takes 50 to -10 and empties the slot, but the object stays active. The
    // next blow switches it off and is not subtracted, so the value remains -10.
    EXPECT_TRUE(shield->isDestroy);
    EXPECT_EQ(shield->skeletonAnimation->Attachment("shield"), "");
    EXPECT_TRUE(shieldObject->activeSelf());
    shield->TakenDamage(10);
    EXPECT_EQ(shield->value, -10);
    EXPECT_FALSE(shieldObject->activeSelf());
    // A press on the shield knocks 10 off.
    auto* fresh = engine->CreateObject("Fresh")->AddComponent<Seld>();
    fresh->OnMouseDown();
    EXPECT_EQ(fresh->value, 190);
}

TEST_F(MonterHealthTest, BodyFeedsAndMovesTheObjectTwoLevelsUp) {
    MonterBase* m = Monster(1, 2);
    engine::Object* bone = engine->CreateObject("Bone", &m->gameObject());
    // Chest sits under Bone, which sits under the monster, so two levels up is the object that
    // carries MonterHealth. 200 - 30 gives the 170 below.
    auto* body = engine->CreateObject("Chest", bone)->AddComponent<Body>();
    body->TakenDamage(30);
    EXPECT_EQ(m->gameObject().GetComponent<MonterHealth>()->currentHealth, 170);
    body->Teleport({-1, 0.5f, 0});
    EXPECT_EQ(m->transform().position(), (engine::Vec3{-1, 0.5f, 0}));
    // A body part placed too shallow logs and does nothing.
    auto* shallow = engine->CreateObject("Loose", &m->gameObject())->AddComponent<Body>();
    shallow->TakenDamage(30);
    EXPECT_EQ(m->gameObject().GetComponent<MonterHealth>()->currentHealth, 170);
}

}  // namespace
