#pragma once
#include "engine/Component.h"
#include "engine/FieldVisitor.h"

// A holder of a damage value and a cell position for effects that carry them; it acts on nothing.
class EffectDame final : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(EffectDame)

    int damage = 0;
    int row = 0;
    int col = 0;

    int Damage() const { return damage; }
    void Damage(int v) { damage = v; }
    int Row() const { return row; }
    void Row(int v) { row = v; }
    int Col() const { return col; }
    void Col(int v) { col = v; }

    void OnTriggerEnter2D(engine::Collider2D&) override {}
    void Fields(engine::FieldVisitor& v) override { v("damage", damage)("row", row)("col", col); }
};
