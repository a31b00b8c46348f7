/*
 * Checks the carrier a projectile leaves behind: which monsters it damages, how often, and how
 * long it lives. The tests put targets in board rows around a carrier in row 2, step the engine,
 * and read health afterwards, so damage arrives through the engine's own contacts and not by
 * direct calls. Targets start with 1000 health. The last test covers messages that set the row and
 * the damage.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProjectileFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace battletest;

namespace {

class BulletAutoDestroyTest : public ProjectileFixture {
protected:
    // A carrier at the origin in row 2, as a projectile leaves one.
    BulletAutoDestroy* Carrier(ExploType type, float life, int damage = 10, float radius = 3) {
        engine::Object* o = engine->CreateObject("Carrier");
        // Kept inactive during setup, so that the fields and the collider are in place when the
        // object comes to life.
        o->SetActive(false);
        o->layer = engine->layers().NameToLayer("Bullet");
        auto* c = o->AddComponent<BulletAutoDestroy>();
        c->type = type;
        c->time = life;
        c->damage = damage;
        o->AddComponent<engine::CircleCollider2D>()->radius = radius;
        o->SetActive(true);
        c->SetRowOder(2);
        return c;
    }
};

TEST_F(BulletAutoDestroyTest, AreaRulesDecideWhichRowsAreStruck) {
    // The targets stand in row 2, the carrier's own, and in row 1. Only MutilAll reaches both.
    // Normal strikes nobody even with hasTakenDame set, Single strikes nobody without it, and a
    // value outside the listed types acts like Normal.
    struct Case {
        ExploType type;
        bool hasTakenDame;
        bool ownRow, otherRow;
    } cases[] = {
        {ExploType::Single, true, true, false},   {ExploType::MutilRow, true, true, false},
        {ExploType::MutilAll, true, true, true},  {ExploType::Normal, true, false, false},
        {ExploType::Single, false, false, false}, {static_cast<ExploType>(9), true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        MonterHealth* own = Target(2, 0.5f);
        MonterHealth* other = Target(1, 0.5f);
        BulletAutoDestroy* carrier = Carrier(c.type, 0.3f);
        carrier->hasTakenDame = c.hasTakenDame;
        // Longer than the carrier's life of 0.3, so it is gone before the next case starts.
        Run(0.5);
        EXPECT_EQ(own->currentHealth, c.ownRow ? 990 : 1000);
        EXPECT_EQ(other->currentHealth, c.otherRow ? 990 : 1000);
        engine->Destroy(&own->gameObject());
        engine->Destroy(&other->gameObject());
        // Lets the destruction take effect, so that the old targets cannot be struck in the next
        // round.
        Step();
    }
}

TEST_F(BulletAutoDestroyTest, OneCarrierStrikesEveryMonsterOnceAndIsGoneAfterItsLife) {
    std::vector<MonterHealth*> targets{Target(2, -0.5f), Target(2, 0.0f), Target(2, 0.5f)};
    BulletAutoDestroy* carrier = Carrier(ExploType::MutilRow, 0.5f, 30);
    // Turns false once the object is destroyed, which a plain pointer could not tell.
    engine::ObjRef ref(&carrier->gameObject());
    Run(0.45);
    // 1000 - 30 = 970 after many steps of overlap: one hit per monster, not one per step, and the
    // first hit does not use the carrier up.
    for (auto* t : targets) EXPECT_EQ(t->currentHealth, 970);
    EXPECT_TRUE(ref);
    Run(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(BulletAutoDestroyTest, PoisonTicksAfterATenthAndThenEverySecondWhileTheCarrierLasts) {
    // The first tick is expected 0.2 seconds after contact and the rest a second apart. A life of
    // 3.5 leaves room for four; a life of 1.0 ends before the tick at 1.2, leaving one.
    struct Case {
        float life;
        std::vector<double> ticks;  // seconds after contact
    } cases[] = {{3.5f, {0.2, 1.2, 2.2, 3.2}}, {1.0f, {0.2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        MonterHealth* target = Target(2, 0.5f);
        Carrier(ExploType::Posion, c.life, 5);
        Step();  // contact
        double contact = engine->time();
        std::vector<double> seen;
        int last = target->currentHealth;
        // Five seconds outlast the longer life of 3.5, so a tick after the carrier's end would be
        // caught as one too many.
        while (engine->time() < contact + 5) {
            Step();
            if (target->currentHealth != last) {
                seen.push_back(engine->time() - contact);
                EXPECT_EQ(last - target->currentHealth, 5);
                last = target->currentHealth;
            }
        }
        ASSERT_EQ(seen.size(), c.ticks.size());
        // Health is seen only between steps, so a tick may appear up to one step away from its
        // time.
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.ticks[i], kDt + 1e-4);
        engine->Destroy(&target->gameObject());
        Step();
    }
}

TEST_F(BulletAutoDestroyTest, PoisonAlsoReachesOtherRowsAndStopsWithTheTarget) {
    MonterHealth* other = Target(1, 0.5f);
    Carrier(ExploType::Posion, 3.5f, 5);
    Run(0.3);
    // One tick of 5 in row 1, although the carrier is in row 2: poison does not check the row.
    EXPECT_EQ(other->currentHealth, 995);
    // Destroyed between two ticks; the run that follows covers the time when the next would fall
    // due.
    engine->Destroy(&other->gameObject());
    Run(2);  // the routine finds its target gone and ends quietly
}

TEST_F(BulletAutoDestroyTest, ExplosionOnAShieldedColliderDamagesHealthAndShield) {
    MonterHealth* target = Target(2, 0.5f);
    auto* shield = target->gameObject().AddComponent<Seld>();
    shield->maxValue = shield->value = 100;
    shield->seldCraftAttackment = {"w0", "w1", "w2", "w3"};
    Carrier(ExploType::Single, 0.2f, 30);
    Run(0.1);
    // The shield absorbs nothing here: health and shield each lose the full 30, and the shield's
    // share becomes 70 / 100.
    EXPECT_EQ(target->currentHealth, 970);
    EXPECT_EQ(shield->value, 70);
    EXPECT_FLOAT_EQ(shield->pecentSeld, 0.7f);
}

TEST_F(BulletAutoDestroyTest, BodyPartFeedsItsRootsHealth) {
    // The root is in row 0, which a Single carrier in row 2 does not strike, so its loss of health
    // can only come through the leg.
    MonterHealth* root = Target(0, 5);
    engine::Object* bone = engine->CreateObject("Bone", &root->gameObject());
    // Two levels below the root, so the search for the health has to climb past the bone.
    engine::Object* part = engine->CreateObject("Leg", bone);
    part->SetActive(false);
    part->layer = engine->layers().NameToLayer("Zombies");
    part->transform.SetPosition({0.5f, RowY(2), 0});
    // The row that counts is the part's own, not the root's.
    part->AddComponent<BaseOder>()->row = 2;
    part->AddComponent<engine::BoxCollider2D>();
    part->AddComponent<Body>();
    part->SetActive(true);
    Carrier(ExploType::Single, 0.2f, 30);
    Run(0.1);
    EXPECT_EQ(root->currentHealth, 970);
}

TEST_F(BulletAutoDestroyTest, RowOrderReachesParticlesAndEverySpriteAndOnlyStoresOutsideTheBoard) {
    engine::Object* o = engine->CreateObject("Fx");
    auto* c = o->AddComponent<BulletAutoDestroy>();
    c->auto_ = false;
    auto* particles = o->AddComponent<engine::ParticleRenderer>();
    o->AddComponent<engine::ParticleSystem>();
    auto* sprite = engine->CreateObject("A", o)->AddComponent<engine::SpriteRenderer>();
    // Nested under another sprite, to show that the order reaches all depths and not just direct
    // children.
    auto* deep = engine->CreateObject("B", &sprite->gameObject())->AddComponent<engine::SpriteRenderer>();
    // Messages find their method by this text, so renaming the method means changing the string
    // too.
    o->SendMessage("SetRowOder", 4);
    EXPECT_EQ(c->row, 4);
    for (int order : {particles->sortingOrder, sprite->sortingOrder, deep->sortingOrder}) EXPECT_EQ(order, 48);
    // Row 5 is off the board: the field takes it, but the drawing order stays at the 48 that row 4
    // gave.
    o->SendMessage("SetRowOder", 5);
    EXPECT_EQ(c->row, 5);
    EXPECT_EQ(deep->sortingOrder, 48);
    o->SendMessage("SetDamage", 77);
    EXPECT_EQ(c->damage, 77);
}

}  // namespace
