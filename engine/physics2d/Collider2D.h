#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Aabb {
    Vec2 min, max;
    bool Overlaps(const Aabb& o) const { return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y; }
};

// A 2D trigger shape on its object's layer. Enabled colliders of active objects take part in trigger
// events, line casts and pointer picking; disabled ones are never found.
class Collider2D : public Component {
public:
    Vec2 offset;
    bool isTrigger = true;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual Aabb WorldBounds() const = 0;
    virtual bool OverlapsShape(const Collider2D& other) const = 0;
    virtual bool ContainsPoint(Vec2 p) const = 0;
    // Entry distance along a->b as a fraction 0..1 (0 when a lies inside), or a negative value for a miss.
    virtual float SegmentHit(Vec2 a, Vec2 b) const = 0;

    Vec2 WorldCenter() const;
    // Index in the physics world while registered, else -1.
    int proxy = -1;
};

}  // namespace engine
