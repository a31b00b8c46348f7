#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {

LANEHOLD_REGISTER_COMPONENT(BoxCollider2D)
LANEHOLD_REGISTER_COMPONENT(CircleCollider2D)

void Collider2D::Fields(FieldVisitor& v) { v("offset", offset)("isTrigger", isTrigger); }
void Collider2D::OnEnable() { engine().physics().Add(this); }
void Collider2D::OnDisable() { engine().physics().Remove(this); }

Vec2 Collider2D::WorldCenter() const {
    Vec2 s = transform().lossyScale();
    Vec3 p = transform().position();
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

void BoxCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v("size", size);
}

Aabb BoxCollider2D::WorldBounds() const {
    Vec2 c = WorldCenter();
    Vec2 s = transform().lossyScale();
    float hx = std::abs(size.x * s.x) * 0.5f, hy = std::abs(size.y * s.y) * 0.5f;
    return {{c.x - hx, c.y - hy}, {c.x + hx, c.y + hy}};
}

bool BoxCollider2D::ContainsPoint(Vec2 p) const {
    Aabb b = WorldBounds();
    return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y;
}

namespace {
bool BoxCircle(const Aabb& b, Vec2 c, float r) {
    float dx = std::clamp(c.x, b.min.x, b.max.x) - c.x;
    float dy = std::clamp(c.y, b.min.y, b.max.y) - c.y;
    return dx * dx + dy * dy <= r * r;
}
}  // namespace

bool BoxCollider2D::OverlapsShape(const Collider2D& other) const {
    if (auto* c = dynamic_cast<const CircleCollider2D*>(&other)) return BoxCircle(WorldBounds(), c->WorldCenter(), c->WorldRadius());
    return WorldBounds().Overlaps(other.WorldBounds());
}

float BoxCollider2D::SegmentHit(Vec2 a, Vec2 b) const {
    Aabb box = WorldBounds();
    float t0 = 0, t1 = 1;
    float d[2] = {b.x - a.x, b.y - a.y}, o[2] = {a.x, a.y};
    float lo[2] = {box.min.x, box.min.y}, hi[2] = {box.max.x, box.max.y};
    for (int i = 0; i < 2; ++i) {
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

void CircleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v("radius", radius);
}

float CircleCollider2D::WorldRadius() const {
    Vec2 s = transform().lossyScale();
    return radius * std::max(std::abs(s.x), std::abs(s.y));
}

Aabb CircleCollider2D::WorldBounds() const {
    Vec2 c = WorldCenter();
    float r = WorldRadius();
    return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

bool CircleCollider2D::ContainsPoint(Vec2 p) const {
    Vec2 d = p - WorldCenter();
    float r = WorldRadius();
    return d.x * d.x + d.y * d.y <= r * r;
}

bool CircleCollider2D::OverlapsShape(const Collider2D& other) const {
    if (auto* c = dynamic_cast<const CircleCollider2D*>(&other)) {
        Vec2 d = c->WorldCenter() - WorldCenter();
        float r = WorldRadius() + c->WorldRadius();
        return d.x * d.x + d.y * d.y <= r * r;
    }
    return other.OverlapsShape(*this);
}

float CircleCollider2D::SegmentHit(Vec2 a, Vec2 b) const {
    Vec2 c = WorldCenter();
    float r = WorldRadius();
    Vec2 d = b - a, f = a - c;
    float cc = f.x * f.x + f.y * f.y - r * r;
    if (cc <= 0) return 0;
    float aa = d.x * d.x + d.y * d.y;
    if (aa == 0) return -1;
    float bb = 2 * (f.x * d.x + f.y * d.y);
    float disc = bb * bb - 4 * aa * cc;
    if (disc < 0) return -1;
    float t = (-bb - std::sqrt(disc)) / (2 * aa);
    return t >= 0 && t <= 1 ? t : -1;
}

}  // namespace engine
