#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Math.h"

namespace engine {

struct Aabb {
    Vec2 min, max;
    bool Overlaps(const Aabb& o) const { return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y; }
};

// A collider's shape in world space: an axis-aligned box or a circle (half = radius on both axes).
struct Shape2D {
    Vec2 center;
    Vec2 half;
    bool circle = false;

    float radius() const { return half.x; }
    Aabb Bounds() const { return {{center.x - half.x, center.y - half.y}, {center.x + half.x, center.y + half.y}}; }
    // Infinities and NaN carry through the sum (as would an overflow, far beyond any world).
    bool IsFinite() const { return std::isfinite(center.x + center.y + half.x + half.y); }
    bool Overlaps(const Shape2D& o) const;
    bool Contains(Vec2 p) const;
    // Entry distance along a->b as a fraction 0..1 (0 when a lies inside), or a negative value for a miss.
    float SegmentHit(Vec2 a, Vec2 b) const;
    bool operator==(const Shape2D&) const = default;
};

// Everything a collider's world shape is computed from: its transform's local position and scale, the
// revision of everything above them, and the collider's own fields; with its layer and trigger flag,
// compared bit for bit. Equal keys mean an equal shape and the same pairing, so the world can skip
// looking further.
struct ShapeKey {
    uint64_t ancestry = 0;
    Vec2 position, scale, offset, size;
    int32_t layer = 0;
    uint32_t trigger = 0;
    bool operator==(const ShapeKey& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
static_assert(sizeof(ShapeKey) == 2 * sizeof(uint64_t) + 8 * sizeof(float), "compared bit for bit: no padding");

}  // namespace engine
