#pragma once
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Object;

// Position, rotation (degrees about z) and scale relative to the parent; ordered children.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}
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

private:
    Object* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
