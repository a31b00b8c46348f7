/*
 * Fires the animator's shake trigger from an endless routine, which Start launches only when the
 * object has an animator.
 */
#include "projectiles/ImageShake.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

ENGINE_REGISTER_COMPONENT(ImageShake)

void ImageShake::Start() {
    if (!gameObject().GetComponent<engine::Animator>()) {
        engine::LogWarning(gameObject().name + ": ImageShake needs an Animator with a \"shake\" motion; it stays still");
        return;
    }
    StartRoutine(SwapShake());
}

engine::Routine ImageShake::SwapShake() {
    for (;;) {
        // Looked up anew on each round, so an animator removed meanwhile just skips the trigger.
        if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("shake");
        co_await engine::Wait(static_cast<float>(engine().random().Range(kMinWait, kMaxWait)));
    }
}
