#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A circle, its radius scaled by the larger of the object's scale factors.
class CircleCollider2D : public Collider2D {
public:
    ENGINE_COMPONENT_TYPE(CircleCollider2D)
    CircleCollider2D() : Collider2D(ShapeKind::Circle) {}
    float radius = 0.5f;

    void Fields(FieldVisitor& v) override;
    float WorldRadius() const;
    Shape2D WorldShape() const override;
};

}  // namespace engine
