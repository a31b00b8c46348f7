#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A circle, its radius scaled by the larger of the object's scale factors.
class CircleCollider2D : public Collider2D {
public:
    LANEHOLD_COMPONENT_TYPE(CircleCollider2D)
    float radius = 0.5f;

    void Fields(FieldVisitor& v) override;
    float WorldRadius() const;
    Aabb WorldBounds() const override;
    bool OverlapsShape(const Collider2D& other) const override;
    bool ContainsPoint(Vec2 p) const override;
    float SegmentHit(Vec2 a, Vec2 b) const override;
};

}  // namespace engine
