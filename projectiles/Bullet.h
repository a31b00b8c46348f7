#pragma once
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Math.h"
#include "engine/Refs.h"

// The enemy projectile that flies at plants. Its own MonterAttack holds its row; at the first plant
// of that row it leaves its carrier (`ExploEffect`, a MonterAttack) with this projectile's damage.
class Bullet : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(Bullet)

    engine::TemplateRef ExploEffect;
    int damage = 0;

    int Damage() const { return damage; }
    void Damage(int value) { damage = value; }
    void CreateExplo(engine::Vec3 pos);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    int OwnRow() const;
};
