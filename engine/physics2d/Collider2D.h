#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics2d/Shape2D.h"

namespace engine {

// A 2D trigger shape on its object's layer. Enabled colliders of active objects take part in trigger
// events, line casts and pointer picking; disabled ones are never found.
//
// The physics world reads a collider's own fields through the class its kind names, so each kind has
// exactly one class: only the classes befriended here can construct a collider, and a new one needs a
// new ShapeKind, whose switches then say what else must learn it.
class Collider2D : public Component {
    friend class BoxCollider2D;
    friend class CircleCollider2D;
    explicit Collider2D(ShapeKind kind) : kind_(kind) {}

public:
    ~Collider2D() override;

    Vec2 offset;
    // Two colliders meet when at least one of them is a trigger.
    bool isTrigger = true;

private:
    // Declared here, in a byte the layout has spare after isTrigger.
    const ShapeKind kind_;

public:
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The shape where the transforms put it now (the physics world keeps its own copy from its last step).
    virtual Shape2D WorldShape() const = 0;
    Aabb WorldBounds() const { return WorldShape().Bounds(); }
    bool OverlapsShape(const Collider2D& other) const { return WorldShape().Overlaps(other.WorldShape()); }
    bool ContainsPoint(Vec2 p) const { return WorldShape().Contains(p); }
    // Entry distance along a->b as a fraction 0..1 (0 when a lies inside), or a negative value for a miss.
    float SegmentHit(Vec2 a, Vec2 b) const { return WorldShape().SegmentHit(a, b); }

    ShapeKind kind() const { return kind_; }
    Vec2 WorldCenter() const;
    // Index in the physics world while registered, else -1.
    int proxy = -1;
    // Orders events between colliders: the object's creation serial, then the collider's place among the
    // object's components (both fixed for the collider's life). Set at first registration.
    uint64_t physicsId = 0;
};

}  // namespace engine
