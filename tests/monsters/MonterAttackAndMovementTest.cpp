/*
 * Tests the blow of a monster and the movement component on the battle fixture's stepped engine.
 * The first group places plants around a hit object and checks who loses health, how long the hit
 * lives and how sprites are ordered by row. The second group moves bare objects for a known number
 * of frames and compares positions, speed and removal with computed values.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/MonterAttack.h"
#include "monsters/Movement.h"

using namespace battletest;

namespace {

class MonterAttackTest : public BattleFixture {
protected:
    // The object stays inactive until type, lifetime and collider are set, so it never becomes
    // active half configured. Row and damage follow as messages, sent by method name once it is
    // active.
    MonterAttack* Hit(ExploType type, int row, int damage = 25) {
        engine::Object* o = engine->CreateObject("Hit");
        o->SetActive(false);
        o->layer = engine::Layers::NameToLayer("Effect");
        o->transform.localPosition = {0, RowY(row), 0};
        auto* a = o->AddComponent<MonterAttack>();
        a->type = type;
        a->time = 0.3f;
        o->AddComponent<engine::CircleCollider2D>()->radius = 1.5f;
        o->SetActive(true);
        o->SendMessage("SetRowOder", row);
        o->SendMessage("SetDamage", damage);
        return a;
    }
};

// The hit's radius of 1.5 also reaches the plant one row up, about 1.02 away, so only the area
// rule can spare it. Normal and Posion do no damage here.
TEST_F(MonterAttackTest, AreaRuleDecidesWhichPlantsAreStruckOncePerEntry) {
    struct Case {
        ExploType type;
        bool own, other;
    } cases[] = {{ExploType::Single, true, false}, {ExploType::MutilRow, true, false},
                 {ExploType::MutilAll, true, true}, {ExploType::Normal, false, false},
                 {ExploType::Posion, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        HealPlants* own = Plant(2, 0.2f, 100);
        HealPlants* other = Plant(1, 0.2f, 100);
        HealPlants* untagged = Plant(2, -0.2f, 100, "Untagged");  // still on the plants' layer
        engine::ObjRef hit(&Hit(c.type, 2)->gameObject());
        // Stays below the 0.3 s lifetime. The plants overlap the hit for many frames, yet must
        // lose 25 just once: 100 to 75.
        Run(0.25);
        EXPECT_TRUE(hit);
        EXPECT_EQ(own->currentHealth, c.own ? 75 : 100);
        EXPECT_EQ(other->currentHealth, c.other ? 75 : 100);
        // Struck like its tagged neighbour in the same row, so the layer decides and not the tag.
        EXPECT_EQ(untagged->currentHealth, c.own ? 75 : 100);
        Run(0.1);
        EXPECT_FALSE(hit);
        for (HealPlants* p : {own, other, untagged}) engine->Destroy(&p->gameObject());
        // Lets a frame pass after the destruction, before the next case puts its plants in the
        // same places.
        Step();
    }
}

TEST_F(MonterAttackTest, RowOrderGoesToEverySpriteForRowsOnTheBoardOnly) {
    MonterAttack* a = Hit(ExploType::Single, 0);
    auto* sprite = engine->CreateObject("Claw", &a->gameObject())->AddComponent<engine::SpriteRenderer>();
    a->SetRowOder(4);
    EXPECT_EQ(sprite->sortingOrder, 45 + 3);
    // A row off the board is stored, but the sprites keep the order they got from row 4.
    a->SetRowOder(-1);
    EXPECT_EQ(a->row, -1);
    EXPECT_EQ(sprite->sortingOrder, 48);
}

class MovementTest : public BattleFixture {
protected:
    // BasicSpeed comes first, since IsMove(true) takes the speed from it; this is also how the
    // speed returns to 0.5 after a stop.
    Movement* Mover(Movement::Style style, engine::Vec2 velocity, float speed) {
        auto* m = engine->CreateObject("Mover")->AddComponent<Movement>();
        m->style = style;
        m->velocity = velocity;
        m->BasicSpeed(speed);
        m->IsMove(true);
        return m;
    }
};

// 60 frames are one second, so velocity -1 times speed 0.5 gives -0.5. After the turn by 90
// degrees, local left points down and the same distance appears in y.
TEST_F(MovementTest, EnemyWalksAlongItsOwnAxesAndStopsWhenToldAndWhenPaused) {
    Movement* m = Mover(Movement::Style::Enemy, {-1, 0}, 0.5f);
    Step(60);
    EXPECT_NEAR(m->transform().position().x, -0.5f, 1e-3);
    m->transform().localRotation = 90;  // its own axes turn with it
    Step(60);
    EXPECT_NEAR(m->transform().position().y, -0.5f, 1e-3);
    engine->timeScale = 0;
    Step(60);
    EXPECT_NEAR(m->transform().position().y, -0.5f, 1e-3);
    engine->timeScale = 1;
    m->IsMove(false);
    EXPECT_FLOAT_EQ(m->speed, 0);
    Step(60);
    EXPECT_NEAR(m->transform().position().y, -0.5f, 1e-3);
    m->IsMove(true);
    EXPECT_FLOAT_EQ(m->speed, 0.5f);
}

TEST_F(MovementTest, ThrownBulletFallsByGravityEachFrameAndIsGoneBelowItsFloor) {
    Movement* m = Mover(Movement::Style::Bullet, {1, 0.5f}, 1);
    m->minY = -1;
    engine::ObjRef ref(&m->gameObject());
    Step(10);
    // Gravity lowers the vertical velocity once per frame, whatever the frame time.
    EXPECT_NEAR(m->velocity.y, 0.5f - 10 * 0.008f, 1e-5);
    // The limit of 20 seconds only keeps the test from running on forever if the object is not
    // removed.
    ASSERT_TRUE(RunUntil([&] { return !ref; }, 20));
    // A thrown object that stops moving is still removed once below its floor.
    Movement* still = Mover(Movement::Style::Bullet, {0, 0}, 0);
    still->minY = -1;
    // Starts below the floor at -1 with no velocity or speed, so only the height check can remove
    // it.
    still->transform().localPosition = {0, -2, 0};
    engine::ObjRef stillRef(&still->gameObject());
    Step(2);
    EXPECT_FALSE(stillRef);
}

}  // namespace
