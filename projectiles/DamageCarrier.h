#pragma once
#include <array>
#include <string_view>

#include "lane/RowOrder.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "projectiles/ExploType.h"

namespace engine {
class Transform;
}

// What the two damage carriers share (the plants' BulletAutoDestroy and the monsters' MonterAttack):
// the row and its draw order, the damage, the area rule, and removal after `time` seconds. Each
// carrier kind decides which layer it strikes and what a strike does.
class DamageCarrier : public engine::Component {
public:
    int minOderRow1 = kDefaultRowBases[0];
    int minOderRow2 = kDefaultRowBases[1];
    int minOderRow3 = kDefaultRowBases[2];
    int minOderRow4 = kDefaultRowBases[3];
    int minOderRow5 = kDefaultRowBases[4];
    int addOderByType = kCarrierTypeOffset;
    bool hasTakenDame = true;  // deals damage at all
    ExploType type = ExploType::Single;
    int damage = 10;
    bool auto_ = true;  // removes its object `time` seconds after it is first enabled
    float time = 1;
    int row = 0;

    // Stores the row (any value); for rows 0..4 orders the particles and every sprite below.
    void SetRowOder(int _row);
    void SetDamage(int value) { damage = value; }
    int Damage() const { return damage; }
    void Damage(int value) { damage = value; }
    int Row() const { return row; }
    void Row(int value) { row = value; }

    void setOderAll(int oder);
    void setOderSprite(int oder);
    static void FindChild(engine::Transform& tran, int oder);

    void OnEnable() override;
    void OnMessage(std::string_view name, int arg) override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    // Whether the area rule lets a strike reach `other` (whose row its BaseOder gives). `Normal`,
    // `Posion` and values outside the enumeration strike directly nobody.
    bool RowRuleAllows(const engine::Object& other) const;

private:
    std::array<int, kRowCount> Bases() const { return {minOderRow1, minOderRow2, minOderRow3, minOderRow4, minOderRow5}; }
    bool lifeStarted_ = false;
};
