#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Math.h"

namespace engine {

struct Aabb {
    Vec2 min, max;
    bool Overlaps(const Aabb& o) const { return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y; }
};

// The kinds of collider shape, one per collider class. Code that depends on the kind switches over it
// without a default, so that a new kind is a -Wswitch warning at every place that has to learn it.
enum class ShapeKind : uint8_t { Box, Circle };

// A collider's shape in world space: an axis-aligned box or a circle (half = radius on both axes).
struct Shape2D {
    Vec2 center;
    Vec2 half;
    ShapeKind kind = ShapeKind::Box;

    // A box of `size` (its sign ignored) at `offset` from `position`, both scaled by `scale`.
    static Shape2D Box(Vec2 position, Vec2 scale, Vec2 offset, Vec2 size) {
        return {{position.x + offset.x * scale.x, position.y + offset.y * scale.y},
                {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f},
                ShapeKind::Box};
    }
    // A circle at `offset` (scaled) from `position`, its radius scaled by the larger scale factor.
    static Shape2D Circle(Vec2 position, Vec2 scale, Vec2 offset, float radius) {
        float r = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
        return {{position.x + offset.x * scale.x, position.y + offset.y * scale.y}, {r, r},
                ShapeKind::Circle};
    }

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
// revision of everything above them, and the collider's own fields; with its layer and trigger flag.
// Compared bit for bit with the values they were taken from, equal keys mean an equal shape and the
// same pairing, so the world can skip looking further.
struct ShapeKey {
    uint64_t ancestry = 0;
    Vec2 position, scale, offset, size;
    int32_t layer = 0;
    uint32_t trigger = 0;
};

}  // namespace engine
