#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Math.h"

// Straight-line motion of monsters, bosses and thrown projectiles. `Bullet` also falls under gravity
// and removes its object once it drops below minY.
class Movement final : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(Movement)
    enum class Style : int32_t { Enemy = 0, Bullet = 1 };

    engine::Vec2 velocity;  // direction and distance per second at speed 1
    float gravity = 0.008f;
    float basicSpeed = 0;
    float speed = 0;
    Style style = Style::Enemy;
    bool isMove = false;
    float minY = -10;  // below the board: a template with no limit never loses its object by accident

    float BasicSpeed() const { return basicSpeed; }
    void BasicSpeed(float value) { basicSpeed = speed = value; }
    float Speed() const { return speed; }
    void Speed(float value) { speed = value; }
    bool IsMove() const { return isMove; }
    void IsMove(bool value) {
        isMove = value;
        speed = value ? basicSpeed : 0;
    }
    float MinY() const { return minY; }
    void MinY(float value) { minY = value; }

    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};

ENGINE_ENUM_NAMES(Movement::Style, "Enemy", "Bullet");
