/*
 * Rotates the step by the world angle before adding it to the world position; an unrotated
 * transform skips the trigonometry.
 */
#include "engine/Translate.h"

#include <cmath>

namespace engine {

void TranslateSelf(Transform& t, Vec2 delta) {
    float degrees = t.rotation();
    if (degrees != 0) {
        float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
        delta = {delta.x * c - delta.y * s, delta.x * s + delta.y * c};
    }
    t.SetPosition(t.position() + Vec3(delta));
}

}  // namespace engine
