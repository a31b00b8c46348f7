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

ENGINE_REGISTER_COMPONENT(BoxCollider2D)
ENGINE_REGISTER_COMPONENT(CircleCollider2D)

// The world lets go of a collider when it is disabled and delivers its last leave events before its
// object is freed; this only covers a collider freed some other way. physicsId is set once registered,
// which implies an object and an engine.
Collider2D::~Collider2D() {
    if (physicsId != 0) engine().physics().Forget(this);
}

void Collider2D::Fields(FieldVisitor& v) { v("offset", offset)("isTrigger", isTrigger); }
void Collider2D::OnEnable() { engine().physics().Add(this); }
void Collider2D::OnDisable() { engine().physics().Remove(this); }

Vec2 Collider2D::WorldCenter() const {
    Vec2 s = transform().lossyScale();
    Vec3 p = transform().position();
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

namespace {
// Position and scale in the world; a root object needs no walk up the hierarchy.
void Placement(const Transform& t, Vec2& position, Vec2& scale) {
    if (!t.parent()) {
        position = t.localPosition.xy();
        scale = t.localScale;
        return;
    }
    position = t.position().xy();
    scale = t.lossyScale();
}
}  // namespace

void BoxCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v("size", size);
}

Shape2D BoxCollider2D::WorldShape() const {
    Vec2 position, scale;
    Placement(gameObject().transform, position, scale);
    return Shape2D::Box(position, scale, offset, size);
}

void CircleCollider2D::Fields(FieldVisitor& v) {
    Collider2D::Fields(v);
    v("radius", radius);
}

float CircleCollider2D::WorldRadius() const {
    Vec2 s = transform().lossyScale();
    return std::abs(radius) * std::max(std::abs(s.x), std::abs(s.y));
}

Shape2D CircleCollider2D::WorldShape() const {
    Vec2 position, scale;
    Placement(gameObject().transform, position, scale);
    return Shape2D::Circle(position, scale, offset, radius);
}

}  // namespace engine
