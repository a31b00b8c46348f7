/*
 * Checks the actions a player can take without going through cards: paying for and placing a
 * plant, and collecting suns with the pointer. PlantFromCard returns the plant or null and reports
 * the reason through its last argument, so the tests compare the reason, the cell and the sun
 * counter together. Place puts a plant down without touching the counter, which makes it useful
 * for preparing a taken cell. The sun test moves the pointer over suns in different states and
 * watches the counter.
 */
#include <gtest/gtest.h>

#include "BattleScene.h"
#include "battle/PlayerActions.h"
#include "battle/PlayerPointer.h"
#include "lane/Cell.h"
#include "lane/Sun.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "plants/BasePlant.h"

namespace {

using Refusal = PlayerActions::Refusal;

// Level 3: lanes 1 to 3 open, 0 and 4 closed.
struct PlayerActionsTest : testing::Test {
    BattleScene b;
    GameScene* scene = nullptr;
    void SetUp() override {
        scene = &b.Load(3);
        b.WithoutSelection();
    }
    const DataPlants::Plant& Record(int i) const { return scene->dataPlants->plants[static_cast<size_t>(i)]; }
};

TEST_F(PlayerActionsTest, ACardPaysThenPlantsAndAPaymentTheCounterCannotCoverPlacesNothing) {
    PlayerActions actions(*scene);
    const DataPlants::Plant& bell = Record(1);  // price 100
    scene->sunNumber = 100;
    EXPECT_TRUE(actions.CheckSun(100));
    // The limit is inclusive: 100 sun covers a price of 100 but not 101.
    EXPECT_FALSE(actions.CheckSun(101));
    // Starts with a refusal, so that None afterwards must have been written by the successful
    // call.
    Refusal why = Refusal::NotPlaced;
    engine::Object* first = actions.PlantFromCard(bell, bell.price, scene->CellAt(2, 3), why);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(why, Refusal::None);
    EXPECT_TRUE(scene->CellAt(2, 3)->GetComponent<Cell>()->hasPlant);
    EXPECT_EQ(first->GetComponent<BasePlant>()->PlantData().id, bell.id);
    EXPECT_EQ(scene->sunNumber, 0);
    // Two cards taken up while the counter covered one: the second is refused and stands nowhere.
    EXPECT_EQ(actions.PlantFromCard(bell, bell.price, scene->CellAt(1, 3), why), nullptr);
    // The first plant used up the counter, so the reason is the payment even though the cell is
    // free and its lane open.
    EXPECT_EQ(why, Refusal::NotPaid);
    EXPECT_FALSE(scene->CellAt(1, 3)->GetComponent<Cell>()->hasPlant);
    EXPECT_EQ(scene->sunNumber, 0);
}

TEST_F(PlayerActionsTest, ARefusedCellOrAnUnknownRecordPlacesNothingAndPaysNothing) {
    PlayerActions actions(*scene);
    Refusal why = Refusal::None;
    ASSERT_NE(actions.Place(Record(1), scene->CellAt(2, 0), why), nullptr);
    b.engine->Step(1.0f / 60);  // what the placement let go leaves the object list
    DataPlants::Plant unknown = Record(1);
    unknown.id = static_cast<int>(scene->dataPlants->plants.size());
    struct Case {
        const char* what;
        engine::Object* cell;
        const DataPlants::Plant& record;
        Refusal why;
    };
    // Each row fails for one reason only. The camera is a real object that is not a cell and is
    // reported just like a null one. The unknown record has a free cell in an open lane, so it
    // gets past the cell checks and fails at the placing itself.
    const Case cases[] = {
        {"no cell", nullptr, Record(1), Refusal::NoCell},
        {"an object that is no cell", scene->GameCamera.get(), Record(1), Refusal::NoCell},
        {"a taken cell", scene->CellAt(2, 0), Record(1), Refusal::CellTaken},
        {"a cell of a closed lane", scene->CellAt(0, 2), Record(1), Refusal::LaneClosed},
        {"a record beyond the catalogue", scene->CellAt(3, 2), unknown, Refusal::NotPlaced},
    };
    b.engine->Step(1.0f / 60);  // the scene's first frame opens its panels
    for (const Case& c : cases) {
        size_t objects = b.engine->objects().size();
        EXPECT_EQ(actions.PlantFromCard(c.record, 100, c.cell, why), nullptr) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
        // Still the starting 300: neither the earlier Place nor any refusal has cost anything,
        // although the counter could pay the 100 asked for.
        EXPECT_EQ(scene->sunNumber, 300) << c.what;
        // Anything a refused attempt had created and let go leaves the list in this frame, so the
        // comparison finds only objects left behind.
        b.engine->Step(1.0f / 60);
        EXPECT_EQ(b.engine->objects().size(), objects) << c.what;
    }
    EXPECT_FALSE(scene->CellAt(3, 2)->GetComponent<Cell>()->hasPlant);
}

// The pointer over a sun collects it, once, while it glides or rests.
TEST_F(PlayerActionsTest, ASunUnderThePointerIsCollectedOnceWhileGlidingOrResting) {
    PlayerPointer pointer(*b.engine);
    auto makeSun = [&](float x) {
        engine::Object* o = b.engine->Instantiate(scene->sunPrefab, {x, 0.3f, -8});
        return o ? o->GetComponent<Sun>() : nullptr;
    };
    // Never given an Init call, so it stays in state 0, and the pointer resting on it for a frame
    // must not collect it.
    Sun* unstarted = makeSun(-1);
    Sun* gliding = makeSun(0);
    Sun* resting = makeSun(1);
    ASSERT_TRUE(unstarted && gliding && resting);
    gliding->Init(0, 1, 0, 0.3f);
    resting->Init(0, 1, 1, 0.3f);
    b.engine->Step(1.0f / 60);
    pointer.Move({-1, 0.3f});
    b.engine->Step(1.0f / 60);
    EXPECT_EQ(unstarted->state, 0);
    EXPECT_EQ(scene->sunNumber, 300);

    // The position is read from the sun because it is moving and may no longer be where it was
    // created. The move alone collects it, before another frame runs, and adds 50 to the counter.
    pointer.Move(gliding->transform().position().xy());
    EXPECT_EQ(scene->sunNumber, 350);
    EXPECT_EQ(gliding->state, 3);
    // With its collider off the pointer can no longer hit the sun, so the next frame under the
    // pointer leaves the counter at 350.
    EXPECT_FALSE(gliding->gameObject().GetComponent<engine::CircleCollider2D>()->enabled());
    b.engine->Step(1.0f / 60);  // still under the pointer
    EXPECT_EQ(scene->sunNumber, 350);

    // Parks the pointer away from the suns, so that the last one can land without being collected
    // on its way.
    pointer.Move({3, -2});
    // RunUntil takes an absolute time, so the wait is added to the current clock. The 0.1 s beyond
    // the landing time makes sure the sun has reached state 2.
    b.RunUntil(b.engine->unscaledTime() + 2.6);  // a sky sun lands 2.5 s after it appears
    ASSERT_EQ(resting->state, 2);
    pointer.Move({1, 0.3f});
    b.engine->Step(1.0f / 60);
    EXPECT_EQ(resting->state, 3);
    EXPECT_EQ(scene->sunNumber, 400);
}

}  // namespace
