#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Refs.h"
#include "engine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"

// Plays a short extra animation (`state[1]`) on track 10 of its skeleton every 2 to 9 s, over
// whatever track 0 plays: a blink, a twitch.
class AnimationSnap final : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(AnimationSnap)
    static constexpr int kMinWait = 2, kMaxWait = 9;
    static constexpr int kTrack = 10;

    std::vector<std::string> state;
    engine::CompRef<engine::SkeletonAnimation> skeletonAnimation;
    float attackTime = 0.5f;  // not read

    void Start() override;
    engine::Routine Snap();
    void Fields(engine::FieldVisitor& v) override {
        v("state", state)("skeletonAnimation", skeletonAnimation)("attackTime", attackTime);
    }
};
