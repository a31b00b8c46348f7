#pragma once
#include <cmath>

#include "engine/Math.h"

namespace engine {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. Composes like Transform: scale, then
// rotate (degrees), then translate.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // (this * o)(p) = this(o(p)).
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Lengths grow by about this factor (for choosing edge widths).
    float MeanScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

}  // namespace engine
