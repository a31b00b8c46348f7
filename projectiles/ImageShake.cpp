#include "projectiles/ImageShake.h"

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Random.h"

ENGINE_REGISTER_COMPONENT(ImageShake)

void ImageShake::Start() { StartRoutine(SwapShake()); }

engine::Routine ImageShake::SwapShake() {
    for (;;) {
        if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("shake");
        co_await engine::Wait(static_cast<float>(engine().random().Range(kMinWait, kMaxWait)));
    }
}
