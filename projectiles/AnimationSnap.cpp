/*
 * Runs an endless routine that waits a random time and then plays the second named animation on a
 * track of its own. Start checks the skeleton and the name count first, because the routine
 * indexes state[1] without a test.
 */
#include "projectiles/AnimationSnap.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

ENGINE_REGISTER_COMPONENT(AnimationSnap)

void AnimationSnap::Start() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponent<engine::SkeletonAnimation>();
    if (!skeletonAnimation || state.size() < 2) {
        engine::LogWarning(gameObject().name + ": AnimationSnap needs a skeleton and two animation names");
        return;
    }
    attackTime = skeletonAnimation->Duration(state[1]);
    StartRoutine(Snap());
}

engine::Routine AnimationSnap::Snap() {
    for (;;) {
        co_await engine::Wait(static_cast<float>(engine().random().Range(kMinWait, kMaxWait)));
        // The skeleton may have gone during the wait, so the reference is tested again before use.
        if (!skeletonAnimation) co_return;
        skeletonAnimation->SetAnimation(kTrack, state[1], false);
        engine::Log(skeletonAnimation->CurrentAnimation(0));
    }
}
