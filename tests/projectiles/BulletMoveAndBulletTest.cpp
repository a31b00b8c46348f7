/*
 * Covers the projectiles that are not BulletBase: BulletMove, which only shows a splash, and
 * Bullet, which hands its row and damage to the effect it leaves. The flight tests assemble an
 * object while it is inactive, activate it, run until its ObjRef turns false and then look at the
 * spawned effect and the health of both rows. The last test checks the layer matrix that decides
 * which of these colliders can meet at all.
 */
#include <gtest/gtest.h>

#include "ProjectileFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "monsters/Movement.h"
#include "projectiles/Bullet.h"
#include "projectiles/BulletMove.h"
#include "projectiles/MonterAttack.h"

using namespace battletest;

namespace {

class OtherProjectiles : public ProjectileFixture {
protected:
    OtherProjectiles() {
        // Splash has no collider and Fire's template sets no damage, so a loss of health in these
        // tests has to be traced to the projectile or to what it passed on.
        Write("Prefabs/Splash.json", R"({"name": "Splash", "layer": "Bullet", "components": [
            {"component": "BulletAutoDestroy", "type": "Normal", "hasTakenDame": false, "time": 0.3}]})");
        Write("Prefabs/Fire.json", R"({"name": "Fire", "layer": "Effect", "components": [
            {"component": "MonterAttack", "type": "Single", "time": 0.3},
            {"type": "CircleCollider2D", "radius": 0.3}]})");
    }
    // Returns the first live object with this name, or null when there is none; objects already
    // marked destroyed are skipped.
    engine::Object* Named(const char* name) const {
        for (auto& o : engine->objects())
            if (!o->IsDestroyed() && o->name == name) return o.get();
        return nullptr;
    }
};

TEST_F(OtherProjectiles, BulletMoveEndsAtTheFirstMonsterOfAnyRowAndDealsNoDamage) {
    MonterHealth* other = Target(1, 1.0f);
    // At 2.5 tall the row 1 collider reaches across the line of row 2, so it stands in the
    // projectile's way.
    other->gameObject().GetComponent<engine::BoxCollider2D>()->size = {0.3f, 2.5f};
    MonterHealth* own = Target(2, 2.0f);
    engine::Object* o = engine->CreateObject("Move");
    o->SetActive(false);
    o->layer = engine->layers().NameToLayer("Bullet");
    o->transform.localPosition = {0, RowY(2), 0};
    auto* m = o->AddComponent<BulletMove>();
    m->speed = 6;
    m->softExplosion = engine::TemplateRef("Prefabs/Splash");
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.05f;
    o->SetActive(true);
    o->SendMessage("SetOderByRow", 2);
    engine::ObjRef ref(o);
    ASSERT_TRUE(RunUntil([&] { return !ref; }, 1));
    // The row 1 monster's left edge is at 1.0 - 0.15 = 0.85. A splash left of 1.0 therefore shows
    // that the flight ended there and not at the row 2 monster.
    EXPECT_LT(engine->Find("Splash")->transform.position().x, 1.0f);
    // Longer than the splash's 0.3 s, so damage dealt late in its life would show as well.
    Run(0.5);
    EXPECT_EQ(other->currentHealth, 1000);
    EXPECT_EQ(own->currentHealth, 1000);
}

TEST_F(OtherProjectiles, BulletMoveRowReachesItsPictureAndItsTrail) {
    engine::Object* o = engine->CreateObject("Move");
    auto* m = o->AddComponent<BulletMove>();
    m->oderDelta = 3;
    auto* sprite = engine->CreateObject("Image", o)->AddComponent<engine::SpriteRenderer>();
    m->image = engine::ObjRef(&sprite->gameObject());
    // The trail is a separate object, not a child, so the row can reach it only through
    // missleSoft.
    engine::Object* trail = engine->CreateObject("Trail");
    auto* trailMove = trail->AddComponent<BulletMove>();
    trailMove->missleSoft = engine::ObjRef(o);  // pointing back must not loop
    m->missleSoft = engine::ObjRef(trail);
    o->SendMessage("SetOderByRow", 3);
    EXPECT_EQ(m->row, 3);
    EXPECT_EQ(trailMove->row, 3);
    EXPECT_EQ(sprite->sortingOrder, 3 + 20);
    o->SendMessage("SetOderByRow", -1);
    EXPECT_EQ(m->row, -1);
    // The row is stored even when it is -1, while the picture keeps the 23 it got from row 3.
    EXPECT_EQ(sprite->sortingOrder, 23);
}

TEST_F(OtherProjectiles, EnemyBulletExplodesAtAPlantOfItsRowWithItsDamage) {
    HealPlants* other = Plant(1, -1.0f, 100);
    other->gameObject().GetComponent<engine::BoxCollider2D>()->size = {0.5f, 2.5f};
    HealPlants* own = Plant(2, -2.0f, 100);
    engine::Object* o = engine->CreateObject("FireBall");
    o->SetActive(false);
    o->layer = engine->layers().NameToLayer("Effect");
    o->transform.localPosition = {0, RowY(2), 0};
    // The ball's own MonterAttack holds row 2, which the Fire effect must take over. The exact
    // loss of 35 at the end shows that the ball adds no damage itself.
    auto* attack = o->AddComponent<MonterAttack>();
    attack->hasTakenDame = false;
    attack->auto_ = false;
    attack->row = 2;
    auto* bullet = o->AddComponent<Bullet>();
    bullet->ExploEffect = engine::TemplateRef("Prefabs/Fire");
    bullet->damage = 35;
    auto* move = o->AddComponent<Movement>();
    move->velocity = {-1, 0};
    move->BasicSpeed(6);
    move->IsMove(true);
    o->AddComponent<engine::CircleCollider2D>()->radius = 0.05f;
    o->SetActive(true);
    engine::ObjRef ref(o);
    ASSERT_TRUE(RunUntil([&] { return !ref; }, 1));
    engine::Object* fire = Named("Fire");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->GetComponent<MonterAttack>()->row, 2);
    EXPECT_EQ(fire->GetComponent<MonterAttack>()->damage, 35);
    // The effect's fields are read before these steps; the steps then give physics time to report
    // its contact with the plant, taking 100 to 65.
    Step(2);
    EXPECT_EQ(own->currentHealth, 65);
    EXPECT_EQ(other->currentHealth, 100);
}

TEST_F(OtherProjectiles, LayerMatrixKeepsEachKindToItsTargets) {
    auto& p = engine->physics();
    auto L = [this](const char* n) { return engine->layers().NameToLayer(n); };
    struct Case {
        const char *a, *b;
        bool meet;
    } cases[] = {{"Bullet", "Zombies", true},  {"Bullet", "Plants", false}, {"Bullet", "Bullet", false},
                 {"Effect", "Plants", true},   {"Effect", "Zombies", false}, {"Zombies", "Zombies", false},
                 {"Plants", "Plants", false},  {"Zombies", "Plants", true},  {"Zombies", "Default", true}};
    // The streamed layer names tell which pair failed, since all the pairs share this one line.
    for (const auto& c : cases) EXPECT_EQ(p.LayersCollide(L(c.a), L(c.b)), c.meet) << c.a << " / " << c.b;
}

}  // namespace
