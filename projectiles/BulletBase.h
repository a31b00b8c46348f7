#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Refs.h"

// The plants' projectile. It flies along its lane and, at the first monster of its row, leaves a
// damage carrier (`softExplosion`): `Basic` ends there, `Link` ends at the height of the monster's
// root, `Canon` flies on leaving one carrier per monster, `Laze` stands still (its effect is in its
// template).
class BulletBase final : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(BulletBase)
    enum class Style : int32_t { Basic = 0, Link = 1, Canon = 2, Laze = 3 };
    // Only an Active projectile moves; it becomes Active when first enabled.
    enum class StateBullet : int32_t { None = 0, Active = 1, Advanture = 2 };

    engine::TemplateRef softExplosion;
    engine::ObjRef missleSoft;  // unused here; BulletMove's trailing object
    engine::ObjRef image;       // when set, a new row also re-orders the projectile's picture
    Style style = Style::Basic;
    StateBullet state = StateBullet::None;
    int oderDelta = 0;  // unused here; BulletMove's order offset
    float speed = 0;
    engine::ObjRef expoPosition;  // where Basic and Canon leave their carrier
    engine::Vec2 huong{1, 0};
    int damage = 10;
    int row = 0;
    float limitY = 0;
    bool isBack = false;

    int Row() const { return row; }
    void Row(int value);
    void SetRowOder(int _row) { Row(_row); }
    int Damage() const { return damage; }
    void Damage(int value) { damage = value; }

    // Sends the projectile straight down; a Link projectile explodes once below `limitY`.
    void Telepot(float _limitY);
    // Leaves the carrier where the projectile is, with this projectile's damage, and ends it.
    void ExpoWhenNoColli();

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnMessage(std::string_view name, int arg) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    // The carrier at `pos`, put into this projectile's row; null when the template cannot be built.
    engine::Object* Explode(engine::Vec3 pos);
    engine::Vec3 ExpoPoint() const;
    bool enabledOnce_ = false;
};

ENGINE_ENUM_NAMES(BulletBase::Style, "Basic", "Link", "Canon", "Laze");
ENGINE_ENUM_NAMES(BulletBase::StateBullet, "None", "Active", "Advanture");
