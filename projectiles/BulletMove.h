#pragma once
#include "projectiles/BulletBase.h"

// A plain projectile: it flies until the first monster of any row, leaves its effect there and ends.
// It deals no damage of its own; its row reaches its trailing object and its picture's order.
class BulletMove : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(BulletMove)
    using Style = BulletBase::Style;
    using StateBullet = BulletBase::StateBullet;

    engine::TemplateRef softExplosion;
    engine::ObjRef missleSoft;  // trailing object; told the row by "SetOderByRow"
    engine::ObjRef image;
    Style style = Style::Basic;
    StateBullet state = StateBullet::None;
    int oderDelta = 0;
    float speed = 0;
    engine::ObjRef expoPosition;
    engine::Vec2 huong{1, 0};
    int damage = 10;
    int row = 0;

    int Row() const { return row; }
    // Stores the row and passes it on to the trailing object.
    void Row(int value);
    // Row, then the picture's order: oderDelta + 5, 10, 15, 20, 25 for rows 0..4.
    void SetOderByRow(int _row);

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnMessage(std::string_view name, int arg) override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool enabledOnce_ = false;
    bool passingRow_ = false;  // a trailing object that points back must not bounce the row forever
};
