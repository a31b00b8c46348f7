#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// An axis-aligned box (rotation is ignored), scaled by the object's scale.
class BoxCollider2D : public Collider2D {
public:
    ENGINE_COMPONENT_TYPE(BoxCollider2D)
    BoxCollider2D() : Collider2D(ShapeKind::Box) {}
    Vec2 size{1, 1};

    void Fields(FieldVisitor& v) override;
    Shape2D WorldShape() const override;
};

}  // namespace engine
