/*
 * Fits the pose that the animation on the same object plays into the element's rectangle, with one
 * scale for both axes and the centres aligned.
 */
#include "engine/ui/SkeletonGraphic.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkeletonGraphic)

SkeletonAnimation* SkeletonGraphic::animation() const { return gameObject().GetComponent<SkeletonAnimation>(); }

const Skeleton* SkeletonGraphic::Pose(Affine2& skeletonToLocal) const {
    SkeletonAnimation* anim = animation();
    RectTransform* rt = rectTransform();
    const Skeleton* pose = anim ? anim->Pose() : nullptr;
    if (!pose || !rt) return nullptr;
    const SkeletonData& data = pose->data();
    Vec2 size = data.boundsMax - data.boundsMin;
    Rect r = rt->rect();
    // Empty bounds or an empty rectangle end here, before the divisions; the output map is left
    // untouched.
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return nullptr;
    float scale = std::min(r.width / size.x, r.height / size.y);
    Vec2 centre = (data.boundsMin + data.boundsMax) * 0.5f;
    Vec2 at = r.center();
    // Bounds 0..100 by 0..200 in a 50 by 50 rectangle centred on 0 give scale 0.25 and a shift of
    // (-12.5, -25).
    skeletonToLocal = Affine2{scale, 0, 0, scale, at.x - centre.x * scale, at.y - centre.y * scale};
    return pose;
}

}  // namespace engine
