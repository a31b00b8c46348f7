#pragma once
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Math.h"
#include "projectiles/DamageTaker.h"
#include "projectiles/MonterPart.h"

// A hit area on a part of a monster's or boss's skeleton. It sits two levels below the root and
// forwards damage to the root's health, so several areas feed one health.
class Body final : public engine::Component, public MonterPart, public DamageTaker {
public:
    ENGINE_COMPONENT_TYPE(Body)

    int row = 0;

    int Row() const { return row; }
    void Row(int value) { row = value; }

    void TakenDamage(int damage);
    Kind DamageKind() const override { return Kind::MonsterBody; }
    void TakeStrike(int damage) override { TakenDamage(damage); }
    void Teleport(engine::Vec3 pos);

    void Fields(engine::FieldVisitor& v) override;

private:
    // The parent of the parent; null (with a log line) when the part is not placed that deep.
    engine::Object* Owner() const;
};
