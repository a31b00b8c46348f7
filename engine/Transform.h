#pragma once
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Object;

// Position, rotation (degrees about z) and scale relative to the parent; ordered children.
class Transform {
public:
    explicit Transform(Object& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *owner_; }

    Vec3 localPosition;
    float localRotation = 0;
    Vec2 localScale{1, 1};

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    int GetSiblingIndex() const;
    // Moves this transform among its siblings (clamped); later siblings draw on top in interfaces.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Path of child names separated by '/', relative to this transform; "" is this transform.
    Transform* Find(std::string_view path) const;
    // Path of names from the root down to this transform.
    std::string Path() const;

    // A number that changes, to one never handed out before, whenever this transform's place in the plane
    // may have changed since it was last asked: its local x, y, rotation or scale (plain fields, compared
    // here with the values seen last time), its parent, its place among its siblings (which decides what an
    // interface draws on top), or the same for any ancestor. z is left out: it moves nothing in the plane.
    // Equal numbers mean an unchanged position(), rotation(), lossyScale() and order among siblings.
    uint64_t PlaneRevision() const;
    // The same, leaving out this transform's own local values (for a caller that compares those itself).
    uint64_t AncestryRevision() const { return parent_ ? AncestryRevision(parent_->PlaneRevision()) : revision_; }
    // The same, given the parent's PlaneRevision() (for a caller that asks once for many children).
    uint64_t AncestryRevision(uint64_t parentRevision) const { return std::max(revision_, parentRevision); }

private:
    // The bits of the values this transform's own revision was last taken from.
    struct Plane {
        uint64_t position, scale;  // x and y of each
        uint32_t rotation;
        bool operator==(const Plane&) const = default;
    };
    Plane PlaneNow() const;
    uint64_t OwnRevision() const;

    // Next to the local values: what a change check reads with them.
    Transform* parent_ = nullptr;
    mutable Plane seen_{};
    mutable uint64_t revision_ = 0;
    Object* owner_;
    std::vector<Transform*> children_;
};

}  // namespace engine
