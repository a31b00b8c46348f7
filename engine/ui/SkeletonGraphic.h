#pragma once
#include "engine/render/Affine2.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Skeleton;
class SkeletonAnimation;

// Shows the skeleton that the SkeletonAnimation on the same object plays, inside the element's
// rectangle: the skeleton's bounds are fitted to it, keeping their proportions, so that an animated
// figure can stand in an interface (the world renderer leaves it alone when its MeshRenderer is off).
class SkeletonGraphic : public Graphic {
  public:
    ENGINE_COMPONENT_TYPE(SkeletonGraphic)

    SkeletonAnimation* animation() const;
    // The posed skeleton and the map from its units to the element's local units; null when there is
    // no skeleton to show.
    const Skeleton* Pose(Affine2& skeletonToLocal) const;
};

}  // namespace engine
