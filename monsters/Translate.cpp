/*
 * Turns a step by the transform's rotation and adds it to the position: at 90 degrees a step of
 * (1, 0) becomes (0, 1).
 */
#include "monsters/Translate.h"

#include <cmath>

void TranslateSelf(engine::Transform& t, engine::Vec2 delta) {
    float degrees = t.rotation();
    if (degrees != 0) {
        float r = degrees * engine::kDegToRad, c = std::cos(r), s = std::sin(r);
        delta = {delta.x * c - delta.y * s, delta.x * s + delta.y * c};
    }
    t.SetPosition(t.position() + engine::Vec3(delta));
}
