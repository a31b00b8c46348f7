#pragma once
#include <memory>
#include <string>

#include "engine/tween/TweenBase.h"

namespace engine {

// A handle to a tween; cheap to copy, safe when empty or when the tween has ended (calls do nothing).
// Settings return the handle so they chain: tweens::Fade(group, 1, 0.3f).SetEase(Ease::OutCirc).SetUnscaled();
class Tween {
public:
    using Callback = TweenBase::Callback;
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenBase> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    // loops: how many times it plays, -1 for ever; Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Unscaled tweens run on real time, so they play while the time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetTag(std::string tag);
    Tween& SetRelative(bool relative = true);
    Tween& SetTimeScale(float scale);
    Tween& OnStart(Callback cb);
    Tween& OnUpdate(Callback cb);
    Tween& OnStepComplete(Callback cb);
    Tween& OnComplete(Callback cb);
    Tween& OnKill(Callback cb);

    void Kill(bool complete = false);
    void Pause();
    void Play();
    void Complete() { Kill(true); }

    // Not killed yet (a completed free-standing tween is killed at once).
    bool IsActive() const { return core_ && !core_->killed(); }
    bool IsPlaying() const { return IsActive() && !core_->paused(); }
    float Duration() const { return core_ ? core_->LoopsDuration() : 0; }
    double Elapsed() const { return core_ ? core_->elapsed() : 0; }
    const std::shared_ptr<TweenBase>& core() const { return core_; }
    bool empty() const { return !core_; }

protected:
    std::shared_ptr<TweenBase> core_;
};

}  // namespace engine
