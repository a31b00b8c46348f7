/*
 * Each update takes a point in a bone's space through the skeleton's pose and the skeleton
 * object's transform, and puts this object there.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoneFollower)

void BoneFollower::Fields(FieldVisitor& v) { v("skeleton", skeleton)("bone", bone)("offset", offset); }

void BoneFollower::Start() { Update(); }

void BoneFollower::Update() {
    if (!skeleton || index_ == -1) return;
    const Skeleton* pose = skeleton->Pose();
    if (!pose) return;
    // The lookup runs once. A failed one leaves -1, so the warning is not repeated every frame.
    if (index_ == -2) {
        index_ = pose->data().FindBone(bone);
        if (index_ < 0) {
            LogWarning(transform().Path() + ": no bone \"" + bone + "\" to follow");
            return;
        }
    }
    Vec2 p = pose->bones[static_cast<size_t>(index_)].world.Apply(offset);
    Transform& owner = skeleton->transform();
    Vec3 world = owner.TransformPoint({p.x, p.y, 0});
    // The bone supplies only x and y; the object keeps its own depth.
    world.z = transform().position().z;
    transform().SetPosition(world);
}

}  // namespace engine
