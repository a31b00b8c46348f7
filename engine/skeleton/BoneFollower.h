#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Refs.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

// Keeps its object on a point of one bone of a skeleton as that skeleton is animated, so a collider
// on it swings with the limb. `offset` is the point in the bone's own space.
class BoneFollower final : public Component {
public:
    ENGINE_COMPONENT_TYPE(BoneFollower)

    CompRef<SkeletonAnimation> skeleton;
    std::string bone;
    Vec2 offset;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    int index_ = -2;  // -2 not looked up yet, -1 no such bone
};

}  // namespace engine
