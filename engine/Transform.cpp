/*
 * Places an object in the plane relative to its parent and tells callers when that placement may
 * have changed. World values are not stored: the getters climb the parent chain and work them out
 * from the local fields, and the setters turn a world value back into local ones. Those fields are
 * public and written directly, so a change is noticed only when a revision is asked for and their
 * bits are compared with the ones seen last. Changes of parent or sibling order take a new number
 * at once, as the local fields cannot show them.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform::Transform(Object& owner) : owner_(&owner) {
    seen_ = PlaneNow();
    revision_ = owner_->engine().NextTransformRevision();
}

Transform::Plane Transform::PlaneNow() const {
    // Each memcpy below starts at x and reads on into y, which holds only while the two floats lie
    // side by side. Comparing bits also lets a NaN equal itself, so it does not count as a change
    // at every check.
    static_assert(offsetof(Vec3, y) == offsetof(Vec3, x) + sizeof(float) && offsetof(Vec2, y) == sizeof(float));
    Plane now;
    std::memcpy(&now.position, &localPosition.x, sizeof now.position);
    std::memcpy(&now.scale, &localScale.x, sizeof now.scale);
    std::memcpy(&now.rotation, &localRotation, sizeof now.rotation);
    return now;
}

uint64_t Transform::OwnRevision() const {
    Plane now = PlaneNow();
    // Several writes between two calls cost one number, and a value changed and put back in
    // between costs none.
    if (!(now == seen_)) {
        seen_ = now;
        revision_ = owner_->engine().NextTransformRevision();
    }
    return revision_;
}

// The largest revision along the chain: any change takes a number above every earlier one, so the
// largest moves whenever something along the chain changed (or the chain itself did).
uint64_t Transform::PlaneRevision() const {
    uint64_t r = OwnRevision();
    // Every ancestor is asked even once a larger number is found, because asking is what makes it
    // notice its own changed fields.
    for (const Transform* p = parent_; p; p = p->parent_) r = std::max(r, p->OwnRevision());
    return r;
}

// Scales, then rotates, then moves, and hands the result to the parent. With scale 2, rotation 90
// and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 scaled{local.x * localScale.x, local.y * localScale.y};
    Vec2 r = Rotate(scaled, localRotation);
    Vec3 p{localPosition.x + r.x, localPosition.y + r.y, localPosition.z + local.z};
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order, outermost ancestor first. An axis with scale 0 has no
// inverse and yields 0 instead of a division by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec2 d = Rotate({p.x - localPosition.x, p.y - localPosition.y}, -localRotation);
    float sx = localScale.x == 0 ? 0 : d.x / localScale.x;
    float sy = localScale.y == 0 ? 0 : d.y / localScale.y;
    return {sx, sy, p.z - localPosition.z};
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotation() const { return localRotation + (parent_ ? parent_->rotation() : 0.0f); }

void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vec2 Transform::lossyScale() const {
    Vec2 p = parent_ ? parent_->lossyScale() : Vec2{1, 1};
    return {p.x * localScale.x, p.y * localScale.y};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // never make a cycle
    // The world pose has to be read while the old parent is still linked.
    Vec3 world = position();
    float worldRot = rotation();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    // The local values may keep the same bits under the new parent, so OwnRevision alone could
    // miss the move.
    revision_ = owner_->engine().NextTransformRevision();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(world);
        SetRotation(worldRot);
    }
    owner_->RefreshActive(parent_ ? parent_->object().activeInHierarchy() : true);
    // Index loop: a handler may add components.
    for (size_t i = 0; i < owner_->components().size(); ++i) owner_->components()[i]->OnTransformParentChanged();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C.
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), sib.size());
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(at), this);
    revision_ = owner_->engine().NextTransformRevision();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "a/b" find the same transform.
        if (part.empty() || part == ".") continue;
        const Transform* next = nullptr;
        if (part == "..") {
            next = cur->parent_;
        } else {
            for (Transform* c : cur->children_)
                if (c->object().name == part) { next = c; break; }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

std::string Transform::Path() const {
    return parent_ ? parent_->Path() + "/" + owner_->name : owner_->name;
}

}  // namespace engine
