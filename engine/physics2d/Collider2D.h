#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics2d/Shape2D.h"

namespace engine {

// A 2D trigger shape on its object's layer. Enabled colliders of active objects take part in trigger
// events, line casts and pointer picking; disabled ones are never found.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 offset;
    // Two colliders meet when at least one of them is a trigger.
    bool isTrigger = true;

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

    Vec2 WorldCenter() const;
    // Index in the physics world while registered, else -1.
    int proxy = -1;
    // Orders events between colliders: the object's creation serial, then the collider's place among the
    // object's components (both fixed for the collider's life). Set at first registration.
    uint64_t physicsId = 0;
};

}  // namespace engine
