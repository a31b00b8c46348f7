/*
 * Overlap, containment and segment tests for boxes and circles in world space. The Shape2D methods
 * switch on kind and pass centre, radius or Bounds() to the helpers in the anonymous namespace,
 * which hold the geometry and keep no state. Touching counts as a hit, because the comparisons
 * include equality.
 */
#include "engine/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
bool CircleCircle(Vec2 a, float ra, Vec2 b, float rb) {
    Vec2 d = b - a;
    float r = ra + rb;
    return d.x * d.x + d.y * d.y <= r * r;
}

// Clamping the centre to the box gives the box's nearest point. A centre inside clamps to itself,
// so its distance is 0.
bool BoxCircle(const Aabb& b, Vec2 c, float r) {
    float dx = std::clamp(c.x, b.min.x, b.max.x) - c.x;
    float dy = std::clamp(c.y, b.min.y, b.max.y) - c.y;
    return dx * dx + dy * dy <= r * r;
}

// Narrows t0..t1 to the part of a->b within the box on both axes. From (-2, 0) to (2, 0) against a
// box spanning -1..1, x leaves 0.25..0.75, so the result is 0.25.
float BoxSegment(const Aabb& box, Vec2 a, Vec2 b) {
    float t0 = 0, t1 = 1;
    float d[2] = {b.x - a.x, b.y - a.y}, o[2] = {a.x, a.y};
    float lo[2] = {box.min.x, box.min.y}, hi[2] = {box.max.x, box.max.y};
    for (int i = 0; i < 2; ++i) {
        // No movement on this axis: dividing would fail, so only the start's position decides.
        if (d[i] == 0) {
            if (o[i] < lo[i] || o[i] > hi[i]) return -1;
            continue;
        }
        float ta = (lo[i] - o[i]) / d[i], tb = (hi[i] - o[i]) / d[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return -1;
    }
    return t0;
}

float CircleSegment(Vec2 c, float r, Vec2 a, Vec2 b) {
    Vec2 d = b - a, f = a - c;
    float cc = f.x * f.x + f.y * f.y - r * r;
    if (cc <= 0) return 0;
    float aa = d.x * d.x + d.y * d.y;
    if (aa == 0) return -1;
    float bb = 2 * (f.x * d.x + f.y * d.y);
    float disc = bb * bb - 4 * aa * cc;
    if (disc < 0) return -1;
    // The smaller root is the entry. Radius 1 at the origin, from (-3, 0) to (1, 0): (24 - 8) / 32
    // = 0.5.
    float t = (-bb - std::sqrt(disc)) / (2 * aa);
    return t >= 0 && t <= 1 ? t : -1;
}
}  // namespace

bool Shape2D::Overlaps(const Shape2D& o) const {
    switch (kind) {
    case ShapeKind::Box:
        switch (o.kind) {
        case ShapeKind::Box: return Bounds().Overlaps(o.Bounds());
        case ShapeKind::Circle: return BoxCircle(Bounds(), o.center, o.radius());
        }
        break;
    case ShapeKind::Circle:
        switch (o.kind) {
        case ShapeKind::Box: return BoxCircle(o.Bounds(), center, radius());
        case ShapeKind::Circle: return CircleCircle(center, radius(), o.center, o.radius());
        }
        break;
    }
    return false;
}

bool Shape2D::Contains(Vec2 p) const {
    switch (kind) {
    case ShapeKind::Box: {
        Aabb b = Bounds();
        return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y;
    }
    case ShapeKind::Circle: {
        Vec2 d = p - center;
        return d.x * d.x + d.y * d.y <= radius() * radius();
    }
    }
    return false;
}

float Shape2D::SegmentHit(Vec2 a, Vec2 b) const {
    switch (kind) {
    case ShapeKind::Box: return BoxSegment(Bounds(), a, b);
    case ShapeKind::Circle: return CircleSegment(center, radius(), a, b);
    }
    return -1;
}

}  // namespace engine
