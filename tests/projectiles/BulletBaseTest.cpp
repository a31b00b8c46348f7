/*
 * Fires single BulletBase shots at standing monster colliders and checks, style by style, where a
 * shot ends, what it leaves behind and how much damage arrives. The fixture's shots explode into
 * an object named Boom, so a test reads the outcome from that carrier, from the monsters' health,
 * or from an ObjRef that turns false once the shot is destroyed. Distances and run times belong
 * together: a shot must cover the gap within the simulated time, or a check passes or fails for
 * the wrong reason.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProjectileFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/Weapon.h"

using namespace battletest;
using Style = BulletBase::Style;

namespace {

class BulletBaseTest : public ProjectileFixture {};

TEST_F(BulletBaseTest, BasicPassesOtherRowsAndEndsAtItsOwnRow) {
    // A monster of row 1 whose collider reaches down across row 2's line, then one of row 2.
    MonterHealth* other = Target(1, 1.0f);
    other->gameObject().GetComponent<engine::BoxCollider2D>()->size = {0.3f, 2.5f};
    MonterHealth* own = Target(2, 2.0f);
    BulletBase* shot = Shot(Style::Basic, 2, 0);
    engine::ObjRef shotRef(&shot->gameObject());
    // At 6 units a second, 0.5 s is enough for 3 units, past both monsters. The shot touches the
    // second near x 1.8 after about 0.3 s, which leaves the carrier time to strike.
    Run(0.5);
    EXPECT_EQ(other->currentHealth, 1000);
    EXPECT_EQ(own->currentHealth, 1000 - 25);
    EXPECT_FALSE(shotRef);
}

TEST_F(BulletBaseTest, BasicMeetingTwoMonstersInOneFrameExplodesOnce) {
    Target(2, 1.0f);
    Target(2, 1.0f);
    Shot(Style::Basic, 2, 0.6f);
    ASSERT_TRUE(RunUntil([&] { return !Carriers().empty(); }, 1));
    Step(2);
    int made = 0;
    // Walks the raw object list instead of Carriers(), so a second Boom already marked destroyed
    // would still be counted.
    for (auto& o : engine->objects())
        if (o->name == "Boom") ++made;
    EXPECT_EQ(made, 1);
}

TEST_F(BulletBaseTest, CanonLeavesOneCarrierPerMonsterAndFliesOn) {
    MonterHealth* a = Target(2, 1.0f);
    MonterHealth* b = Target(2, 2.0f);
    MonterHealth* c = Target(2, 3.0f);
    Target(1, 2.5f);  // another row: no carrier
    BulletBase* shot = Shot(Style::Canon, 2, 0, 8, 999);
    engine::ObjRef shotRef(&shot->gameObject());
    // A carrier lives for many frames and may be gone before the loop ends, so serials gathered
    // every frame count each one exactly once.
    std::set<uint64_t> carriers;
    for (int i = 0; i < 60; ++i) {
        Step();
        for (auto* boom : Carriers()) {
            EXPECT_EQ(boom->row, 2);
            carriers.insert(boom->gameObject().serial());
        }
    }
    EXPECT_EQ(carriers.size(), 3u);
    EXPECT_TRUE(shotRef);
    EXPECT_GT(shot->transform().position().x, 3.0f);
    // Each carrier keeps its template's damage (7), not the projectile's.
    EXPECT_EQ(a->currentHealth, 993);
    EXPECT_EQ(b->currentHealth, 993);
    EXPECT_EQ(c->currentHealth, 993);
}

// Every kind of part two levels below a monster's root: a body area and a boss's weapon.
struct PartCase {
    const char* name;
    void (*add)(engine::Object&);
};

class LinkOnAPart : public BulletBaseTest, public testing::WithParamInterface<PartCase> {};

TEST_P(LinkOnAPart, ExplodesAtTheHeightOfTheRoot) {
    // A boss-like root in row 2 with a part raised 0.6 above it, two levels down.
    engine::Object* root = engine->CreateObject("Boss");
    root->transform.localPosition = {2, RowY(2), 0};
    engine::Object* bone = engine->CreateObject("Skeleton", root);
    engine::Object* part = engine->CreateObject("Arm", bone);
    // Kept inactive until layer, row, collider and the tested component are in place, so the part
    // never takes part half built.
    part->SetActive(false);
    part->layer = engine->layers().NameToLayer("Zombies");
    part->tag = "Zombies";
    part->transform.localPosition = {0, 0.6f, 0};
    part->AddComponent<BaseOder>()->row = 2;
    part->AddComponent<engine::BoxCollider2D>()->size = {0.4f, 0.4f};
    GetParam().add(*part);
    part->SetActive(true);
    auto* health = root->AddComponent<MonterHealth>();
    health->MaxHealth(100);
    BulletBase* shot = Shot(Style::Link, 2, 0);
    shot->transform().localPosition.y = RowY(2) + 0.6f;  // flying at the part's height
    ASSERT_TRUE(RunUntil([&] { return !Carriers().empty(); }, 1));
    BulletAutoDestroy* boom = Carriers().front();
    EXPECT_FLOAT_EQ(boom->transform().position().y, RowY(2));
    // The arm's left edge is at 2 - 0.2 = 1.8 and the shot's radius is 0.05, so they touch with
    // the shot's centre near 1.75. The tolerance covers the distance flown within a step.
    EXPECT_NEAR(boom->transform().position().x, 2 - 0.2f - 0.05f, 0.15f);
    EXPECT_EQ(boom->damage, 25);
}

INSTANTIATE_TEST_SUITE_P(, LinkOnAPart,
                         testing::Values(PartCase{"Body", [](engine::Object& o) { o.AddComponent<Body>(); }},
                                         PartCase{"Weapon", [](engine::Object& o) { o.AddComponent<Weapon>(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletBaseTest, SentBackDownALinkExplodesBelowItsLimitWithItsDamage) {
    BulletBase* shot = Shot(Style::Link, 2, 0, 3, 40);
    shot->transform().localPosition = {0, 2, 0};
    shot->Telepot(0.5f);
    EXPECT_EQ(shot->huong, (engine::Vec2{0, -1}));
    ASSERT_TRUE(RunUntil([&] { return !Carriers().empty(); }, 2));
    BulletAutoDestroy* boom = Carriers().front();
    EXPECT_LT(boom->transform().position().y, 0.5f);
    // At speed 3 a step of 1/60 s covers 0.05, so the first position below the 0.5 limit is at
    // most that far under it.
    EXPECT_GT(boom->transform().position().y, 0.5f - 0.06f);
    EXPECT_EQ(boom->damage, 40);
    EXPECT_EQ(boom->row, 2);
}

TEST_F(BulletBaseTest, LazeNeitherMovesNorExplodes) {
    // The 0.3 wide collider spans x -0.05 to 0.25, so it overlaps the shot from the start and the
    // missing carrier cannot be blamed on a missed contact.
    Target(2, 0.1f);
    BulletBase* shot = Shot(Style::Laze, 2, 0);
    Run(0.5);
    EXPECT_FLOAT_EQ(shot->transform().position().x, 0);
    EXPECT_TRUE(Carriers().empty());
}

TEST_F(BulletBaseTest, RowMessageOrdersThePictureWhenThereIsOne) {
    BulletBase* shot = Shot(Style::Basic, 0, 0);
    engine::Object* image = engine->CreateObject("Image", &shot->gameObject());
    auto* sprite = image->AddComponent<engine::SpriteRenderer>();
    shot->gameObject().AddComponent<BaseOder>();
    shot->image = engine::ObjRef(image);
    shot->gameObject().SendMessage("SetRowOder", 4);
    EXPECT_EQ(shot->row, 4);
    EXPECT_EQ(sprite->sortingOrder, 45 + 2);
    shot->gameObject().SendMessage("SetRowOder", 7);
    EXPECT_EQ(shot->row, 7);
    // Row 7 is stored, but the picture keeps the order that row 4 gave it.
    EXPECT_EQ(sprite->sortingOrder, 47);
}

}  // namespace
