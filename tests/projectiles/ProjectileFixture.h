#pragma once
#include "../monsters/BattleFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "monsters/Body.h"
#include "monsters/MonterHealth.h"
#include "monsters/Seld.h"
#include "projectiles/BulletAutoDestroy.h"
#include "projectiles/BulletBase.h"

// Monster targets and shots for projectile tests: a bare monster collider (no walking, no attack) with
// health, and projectiles and carriers from small templates.
namespace battletest {

inline const char* kCarrier = R"({"name": "Boom", "layer": "Bullet", "components": [
    {"component": "BulletAutoDestroy", "type": "Single", "damage": 7, "time": 0.3},
    {"type": "CircleCollider2D", "radius": 0.3}]})";

class ProjectileFixture : public BattleFixture {
protected:
    ProjectileFixture() { Write("Prefabs/Boom.json", kCarrier); }

    // A standing monster collider with health at (x, row's y).
    MonterHealth* Target(int row, float x, int health = 1000) {
        engine::Object* o = engine->CreateObject("Target");
        o->SetActive(false);
        o->layer = engine->layers().NameToLayer("Zombies");
        o->tag = "Zombies";
        o->transform.localPosition = {x, RowY(row), 0};
        o->AddComponent<BaseOder>()->row = row;
        o->AddComponent<engine::BoxCollider2D>()->size = {0.3f, 0.5f};
        auto* h = o->AddComponent<MonterHealth>();
        h->MaxHealth(health);
        o->SetActive(true);
        return h;
    }

    // A projectile of `style` in `row` at x, flying right at `speed`, exploding into Prefabs/Boom.
    BulletBase* Shot(BulletBase::Style style, int row, float x, float speed = 6, int damage = 25) {
        engine::Object* o = engine->CreateObject("Shot");
        o->SetActive(false);
        o->layer = engine->layers().NameToLayer("Bullet");
        o->transform.localPosition = {x, RowY(row), 0};
        auto* b = o->AddComponent<BulletBase>();
        b->style = style;
        b->speed = speed;
        b->softExplosion = engine::TemplateRef("Prefabs/Boom");
        o->AddComponent<engine::CircleCollider2D>()->radius = 0.05f;
        o->SetActive(true);
        o->SendMessage("SetRowOder", row);
        b->damage = damage;
        return b;
    }

    std::vector<BulletAutoDestroy*> Carriers() const {
        std::vector<BulletAutoDestroy*> out;
        for (auto& o : engine->objects())
            if (!o->IsDestroyed() && o->name == "Boom") out.push_back(o->GetComponent<BulletAutoDestroy>());
        return out;
    }
};

}  // namespace battletest
