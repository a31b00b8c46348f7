/*
 * Writes settings into the shared TweenBase, so every copy of a handle sees them. Each event holds
 * one callback, and setting it again replaces the earlier one.
 */
#include "engine/tween/Tween.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Zero loops become one, and any negative count becomes the single endless value -1.
        core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (core_) core_->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTag(std::string tag) {
    if (core_) core_->tag = std::move(tag);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // A scale of 0 also holds the delay, since Advance scales the frame time before counting it.
    // Negative and NaN scales become 0.
    if (core_) core_->timeScale = scale > 0 ? scale : 0;
    return *this;
}

Tween& Tween::OnStart(Callback cb) {
    if (core_) core_->onStart = std::move(cb);
    return *this;
}

Tween& Tween::OnUpdate(Callback cb) {
    if (core_) core_->onUpdate = std::move(cb);
    return *this;
}

Tween& Tween::OnStepComplete(Callback cb) {
    if (core_) core_->onStepComplete = std::move(cb);
    return *this;
}

Tween& Tween::OnComplete(Callback cb) {
    if (core_) core_->onComplete = std::move(cb);
    return *this;
}

Tween& Tween::OnKill(Callback cb) {
    if (core_) core_->onKill = std::move(cb);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

// While paused, Advance returns before anything else, even the check for a lost target; Kill still
// works.
void Tween::Pause() {
    if (core_) core_->SetPaused(true);
}

void Tween::Play() {
    if (core_) core_->SetPaused(false);
}

}  // namespace engine
