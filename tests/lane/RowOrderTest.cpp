/*
 * Checks how a lane row becomes the sorting order of renderers, through BaseOder on plants and
 * monsters and through free functions for carriers and straight bullets. Tests build small object
 * trees, give a row and read back which renderers were written. The searches differ in what they
 * reach: some stop at the first renderer found, some take the whole tree, and some skip inactive
 * objects. A last test covers when a Cell accepts a plant.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "lane/BaseOder.h"
#include "lane/Cell.h"
#include "lane/RowOrder.h"
#include "engine/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Marks a renderer that no ordering has written; the orders expected in these tests are all
// positive.
constexpr int kUntouched = -100;

class RowOrders : public ::testing::Test {
protected:
    Engine engine{{std::filesystem::temp_directory_path()}};

    // Adds a renderer already holding the marker, so a test can tell "left alone" from "given an
    // order".
    template <class R>
    R* Renderer(Object* o) {
        auto* r = o->AddComponent<R>();
        r->sortingOrder = kUntouched;
        return r;
    }
    Object* Child(Object* parent, const char* name) { return engine.CreateObject(name, parent); }
};

TEST_F(RowOrders, RowsZeroToFourGiveBasePlusOffsetAndOtherRowsOnlyStoreTheRow) {
    Object* o = engine.CreateObject("plant");
    auto* b = o->AddComponent<BaseOder>();
    auto* sprite = Renderer<SpriteRenderer>(o);
    const int expected[] = {7, 17, 27, 37, 47};
    for (int row = 0; row < 5; ++row) {
        b->Row(row);
        EXPECT_EQ(sprite->sortingOrder, expected[row]) << "row " << row;
    }
    // The nearest rows outside 0 to 4 on both sides. The marker is set again because the loop
    // above left 47 in the sprite.
    for (int row : {5, -1}) {
        sprite->sortingOrder = kUntouched;
        b->Row(row);
        EXPECT_EQ(b->Row(), row);
        EXPECT_EQ(sprite->sortingOrder, kUntouched) << "row " << row;
        // The static way in must treat such a row just as the setter does: store it and leave the
        // sprite as it was.
        BaseOder::FindChildSetRow(o->transform, row);
        EXPECT_EQ(b->row, row);
        EXPECT_EQ(sprite->sortingOrder, kUntouched);
    }
    // The field names count rows from one, so minOderRow3 is the base of row 2: 100 + 1 = 101.
    b->minOderRow3 = 100;
    b->addOderByType = 1;
    EXPECT_EQ(b->OderOfRow(2), 101);
}

TEST_F(RowOrders, SkeletonOrderTakesTheFirstMeshAndFirstSpriteFoundParentBeforeChildren) {
    Object* root = engine.CreateObject("monster");
    auto* b = root->AddComponent<BaseOder>();
    Object* body = Child(root, "body");
    Object* head = Child(body, "head");
    Object* arm = Child(root, "arm");
    // `head` lies deeper than `arm` but comes earlier in a depth-first walk (monster, body, head,
    // arm), so its mesh is the first. A search level by level would pick the arm's.
    auto* mesh = Renderer<MeshRenderer>(head);
    auto* laterMesh = Renderer<MeshRenderer>(arm);
    // Here the parent wins: `body` is visited before its child `head`.
    auto* sprite = Renderer<SpriteRenderer>(body);
    auto* laterSprite = Renderer<SpriteRenderer>(head);

    b->SkeletonOderByRow(3);
    EXPECT_EQ(mesh->sortingOrder, 37);
    EXPECT_EQ(sprite->sortingOrder, 37);
    EXPECT_EQ(laterMesh->sortingOrder, kUntouched);
    EXPECT_EQ(laterSprite->sortingOrder, kUntouched);

    b->ImageOderByRow(1);
    EXPECT_EQ(sprite->sortingOrder, 17);
    EXPECT_EQ(mesh->sortingOrder, 37) << "an image order leaves the skeleton alone";

    // The temporary variant writes both the mesh and the sprite again: row 0 gives 7.
    b->TempSkeletonOderByRow(0);
    EXPECT_EQ(mesh->sortingOrder, 7);
    EXPECT_EQ(sprite->sortingOrder, 7);
}

TEST_F(RowOrders, SkeletonOrderWithoutSkeletonOrdersTheSpriteAndWithNeitherDoesNothing) {
    Object* sun = engine.CreateObject("sun");
    auto* b = sun->AddComponent<BaseOder>();
    auto* sprite = Renderer<SpriteRenderer>(sun);
    // With no mesh to order, the skeleton call falls back to the sprite: row 2 gives 27.
    b->SkeletonOderByRow(2);
    EXPECT_EQ(sprite->sortingOrder, 27);

    Object* bare = engine.CreateObject("bare");
    auto* empty = bare->AddComponent<BaseOder>();
    // With no renderer at all the row must still be stored.
    empty->Row(4);
    EXPECT_EQ(empty->Row(), 4);
}

TEST_F(RowOrders, SetOderFalseChangesTheRowWithoutTouchingRenderers) {
    Object* o = engine.CreateObject("cannon");
    auto* b = o->AddComponent<BaseOder>();
    // The switch stops the writing of orders, not the row, whether the row comes from the setter
    // or from the walk over children.
    b->setOder = false;
    auto* sprite = Renderer<SpriteRenderer>(o);
    auto* mesh = Renderer<MeshRenderer>(o);
    b->Row(2);
    BaseOder::FindChildSetRow(o->transform, 3);
    EXPECT_EQ(b->row, 3);
    EXPECT_EQ(sprite->sortingOrder, kUntouched);
    EXPECT_EQ(mesh->sortingOrder, kUntouched);
}

TEST_F(RowOrders, FindChildSetRowReachesEveryBaseOderWithItsOwnBasesEvenWithoutOneOnTheRoot) {
    Object* root = engine.CreateObject("plant");
    auto* rootSprite = Renderer<SpriteRenderer>(root);
    Object* body = Child(root, "body");
    auto* bodyOrder = body->AddComponent<BaseOder>();
    auto* bodyMesh = Renderer<MeshRenderer>(body);
    Object* shadow = Child(root, "shadow");
    shadow->SetActive(false);
    auto* shadowOrder = shadow->AddComponent<BaseOder>();
    // Own bases show that each BaseOder computes its own order: for row 1 the shadow gets 10 + 0 =
    // 10 while the body gets 17.
    shadowOrder->minOderRow2 = 10;
    shadowOrder->addOderByType = 0;
    auto* shadowSprite = Renderer<SpriteRenderer>(shadow);

    // Two searches are at work. The one for BaseOder components enters inactive children; the one
    // each BaseOder then makes for its renderers does not.
    BaseOder::FindChildSetRow(root->transform, 1);
    EXPECT_EQ(bodyOrder->row, 1);
    EXPECT_EQ(bodyMesh->sortingOrder, 17);
    EXPECT_EQ(shadowOrder->row, 1) << "inactive children are part of the hierarchy";
    EXPECT_EQ(rootSprite->sortingOrder, kUntouched) << "the root has no BaseOder";
    // The inactive child's renderers are not found by its own skeleton ordering.
    EXPECT_EQ(shadowSprite->sortingOrder, kUntouched);
    // Once the child is active, giving the same row again reaches its sprite.
    shadow->SetActive(true);
    BaseOder::FindChildSetRow(root->transform, 1);
    EXPECT_EQ(shadowSprite->sortingOrder, 10);
}

TEST_F(RowOrders, FindChildOrdersEverySpriteOfTheHierarchy) {
    Object* root = engine.CreateObject("blast");
    auto* a = Renderer<SpriteRenderer>(root);
    Object* mid = Child(root, "mid");
    auto* midMesh = Renderer<MeshRenderer>(mid);
    auto* b = Renderer<SpriteRenderer>(Child(mid, "leaf"));
    Object* off = Child(root, "off");
    off->SetActive(false);
    auto* c = Renderer<SpriteRenderer>(off);
    // Takes a finished sorting order, not a row, so 12 is written as it is. Unlike the search for
    // renderers by row, it also reaches sprites on inactive objects, and it leaves meshes alone.
    BaseOder::FindChild(root->transform, 12);
    EXPECT_EQ(a->sortingOrder, 12);
    EXPECT_EQ(b->sortingOrder, 12);
    EXPECT_EQ(c->sortingOrder, 12);
    EXPECT_EQ(midMesh->sortingOrder, kUntouched);
}

TEST_F(RowOrders, ParticleOrdersNeedAParticleSystemSomewhere) {
    Object* shell = engine.CreateObject("shell");
    auto* b = shell->AddComponent<BaseOder>();
    auto* sprite = Renderer<SpriteRenderer>(shell);
    auto* ownRenderer = Renderer<ParticleRenderer>(shell);
    Object* trail = Child(shell, "trail");
    auto* trailRenderer = Renderer<ParticleRenderer>(trail);

    // Particle renderers alone are not enough: without a ParticleSystem in the tree the call
    // writes nothing.
    b->SetParticleRowOder(2);
    EXPECT_EQ(ownRenderer->sortingOrder, kUntouched) << "no particle system yet";

    // A system on the child is enough to have the parent's particle renderer ordered too.
    trail->AddComponent<ParticleSystem>();
    b->SetBulletOderByRow(2);
    EXPECT_EQ(sprite->sortingOrder, 27);
    EXPECT_EQ(ownRenderer->sortingOrder, 27);
    EXPECT_EQ(trailRenderer->sortingOrder, 27);

    // Takes an order rather than a row and writes the particle renderers; the sprite keeps its 27.
    b->setOderAll(60);
    EXPECT_EQ(trailRenderer->sortingOrder, 60);
    EXPECT_EQ(sprite->sortingOrder, 27);

    // Row 7 is out of range, so both values from the earlier calls must survive.
    b->SetBulletOderByRow(7);
    EXPECT_EQ(sprite->sortingOrder, 27);
    EXPECT_EQ(trailRenderer->sortingOrder, 60);
}

TEST_F(RowOrders, CarrierOrderCoversParticlesAndEverySpriteAndIgnoresOtherRows) {
    Object* hit = engine.CreateObject("hit");
    auto* particles = Renderer<ParticleRenderer>(hit);
    hit->AddComponent<ParticleSystem>();
    auto* top = Renderer<SpriteRenderer>(hit);
    auto* deep = Renderer<SpriteRenderer>(Child(Child(hit, "a"), "b"));
    // The carrier needs no BaseOder: bases and type offset are passed in. Row 4 gives 48, one
    // above the 47 of a plant in that row.
    SetCarrierRowOrder(*hit, kDefaultRowBases, kCarrierTypeOffset, 4);
    EXPECT_EQ(particles->sortingOrder, 48);
    EXPECT_EQ(top->sortingOrder, 48);
    EXPECT_EQ(deep->sortingOrder, 48);
    // The 48 from the valid row serves as the marker here.
    for (int row : {5, -1}) {
        SetCarrierRowOrder(*hit, kDefaultRowBases, kCarrierTypeOffset, row);
        EXPECT_EQ(top->sortingOrder, 48);
        EXPECT_EQ(particles->sortingOrder, 48);
    }
}

TEST_F(RowOrders, LowerLanesDrawInFrontAndCarriersInFrontOfTheirLane) {
    Object* plant = engine.CreateObject("plant");
    auto* plantSprite = Renderer<SpriteRenderer>(plant);
    plant->AddComponent<BaseOder>()->Row(4);
    Object* monster = engine.CreateObject("monster");
    auto* monsterMesh = Renderer<MeshRenderer>(monster);
    monster->AddComponent<BaseOder>()->Row(3);
    Object* carrier = engine.CreateObject("carrier");
    auto* carrierSprite = Renderer<SpriteRenderer>(carrier);
    SetCarrierRowOrder(*carrier, kDefaultRowBases, kCarrierTypeOffset, 4);

    EXPECT_EQ(plantSprite->sortingOrder, 47);
    EXPECT_EQ(monsterMesh->sortingOrder, 37);
    EXPECT_EQ(carrierSprite->sortingOrder, 48);
    EXPECT_GT(plantSprite->sortingOrder, monsterMesh->sortingOrder);
    EXPECT_LT(plantSprite->sortingOrder, carrierSprite->sortingOrder);
    // RowOrderOf returns an optional, which may be dereferenced here because the loop stays within
    // rows 0 to 4. Even the foremost carrier must stay behind collected suns.
    for (int row = 0; row < 5; ++row) EXPECT_LT(*RowOrderOf(kDefaultRowBases, kCarrierTypeOffset, row), kCollectedSunOder);
}

TEST(StraightBullets, OrderIsDeltaPlusFiveTimesTheRowPlusOne) {
    // The table holds 5 * (row + 1) without the delta of 3, which the loop adds: row 2 gives 15 +
    // 3 = 18. Rows outside 0 to 4 have no order.
    const std::pair<int, std::optional<int>> cases[] = {{0, 5}, {1, 10}, {2, 15}, {3, 20}, {4, 25}, {5, std::nullopt}, {-1, std::nullopt}};
    for (auto [row, order] : cases) {
        auto expected = order ? std::optional<int>(*order + 3) : std::nullopt;
        EXPECT_EQ(StraightBulletOrder(3, row), expected) << "row " << row;
    }
}

TEST_F(RowOrders, CellAcceptsAPlantOnlyWhenItsColliderIsEnabledAndItIsFree) {
    Object* o = engine.CreateObject("cell");
    auto* cell = o->AddComponent<Cell>();
    EXPECT_FALSE(cell->AcceptsPlant()) << "no collider";
    auto* box = o->AddComponent<BoxCollider2D>();
    EXPECT_TRUE(cell->AcceptsPlant());
    cell->HasPlant(true);
    EXPECT_FALSE(cell->AcceptsPlant());
    // Freed first, so that the disabled collider is the one reason left to refuse.
    cell->HasPlant(false);
    box->SetEnabled(false);
    EXPECT_FALSE(cell->AcceptsPlant());
    EXPECT_EQ(cell->Type(), Cell::ObjectType::Cell);
}

}  // namespace
