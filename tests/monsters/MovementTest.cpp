/*
 * Movement is driven frame by frame in its two styles. An Enemy advances along its own rotated
 * axes by velocity times speed, while a Bullet also gains fall speed each frame and is destroyed
 * once below minY.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "monsters/Movement.h"

using namespace battletest;

namespace {

class MovementTest : public BattleFixture {
protected:
    // BasicSpeed comes before IsMove, because IsMove(true) restores the stored basic speed and
    // IsMove(false) sets the speed to 0.
    Movement* Mover(Movement::Style style, engine::Vec2 velocity, float speed) {
        auto* m = engine->CreateObject("Mover")->AddComponent<Movement>();
        m->style = style;
        m->velocity = velocity;
        m->BasicSpeed(speed);
        m->IsMove(true);
        return m;
    }
};

TEST_F(MovementTest, EnemyWalksAlongItsOwnAxesAndStopsWhenToldAndWhenPaused) {
    Movement* m = Mover(Movement::Style::Enemy, {-1, 0}, 0.5f);
    Step(60);
    EXPECT_NEAR(m->transform().position().x, -0.5f, 1e-3);
    // A quarter turn makes the local direction (-1, 0) point along (0, -1) in the world, so one
    // second at 0.5 now lowers y by 0.5.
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
    ASSERT_TRUE(RunUntil([&] { return !ref; }, 20));
    // A thrown object that stops moving is still removed once below its floor.
    Movement* still = Mover(Movement::Style::Bullet, {0, 0}, 0);
    still->minY = -1;
    // Placed at -2, already under the floor of -1, with no speed to carry it anywhere.
    still->transform().localPosition = {0, -2, 0};
    engine::ObjRef stillRef(&still->gameObject());
    Step(2);
    EXPECT_FALSE(stillRef);
}

}  // namespace
