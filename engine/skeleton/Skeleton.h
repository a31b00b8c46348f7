#pragma once
#include <memory>
#include <vector>

#include "engine/render/Affine2.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// One posed instance of a skeleton: local and world bone transforms, and what each slot shows.
class Skeleton {
public:
    struct BonePose {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        Affine2 world;  // skeleton space
    };
    struct SlotPose {
        int attachment = -1;
        Color color;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    // Bones and slot colours back to the setup pose (attachments stay as they are).
    void ResetPose();
    // Overrides what the animation keys, sampled at `time` seconds into it.
    void Apply(const SkeletonData::Animation& animation, float time);
    void UpdateWorld();

private:
    std::shared_ptr<const SkeletonData> data_;
};

}  // namespace engine
