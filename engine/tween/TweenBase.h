#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class TweenManager;

// The shared state of one tween (a value moving from a start to an end) or of a sequence of them.
// Handles (Tween, Sequence) point at it; the manager advances the ones that are not inside a sequence.
class TweenBase {
public:
    using Callback = std::function<void()>;
    TweenBase() = default;
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    float timeScale = 1;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    // The end value is an offset from the start value rather than a target.
    bool relative = false;
    std::string tag;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // One loop, without the delay.
    virtual float Duration() const = 0;
    // All loops without the delay; endless loops count once.
    float LoopsDuration() const;

    bool killed() const { return killed_; }
    bool paused() const { return paused_; }
    bool completed() const { return completed_; }
    bool started() const { return started_; }
    bool nested() const { return parent_ != nullptr; }
    double elapsed() const { return elapsed_; }
    void SetPaused(bool paused) { paused_ = paused; }

    // The object whose parts this tween changes; once it is gone the tween stops without calling back.
    void SetTarget(Object* object);
    Object* target() const { return hasTarget_ ? target_.get() : nullptr; }
    bool TargetGone() const;

    // Advances a free-standing tween by this frame's time (already picked scaled or unscaled).
    void Advance(double dt);
    // Places the tween `t` seconds after its delay, loops included; `fire` runs the callbacks crossed.
    void Goto(double t, bool fire);
    // Stops for good; with `complete`, first jumps to the end (running the callbacks on the way).
    void Kill(bool complete = false);

protected:
    // Shows the state at `position` (0..Duration()) of one loop.
    virtual void Render(float position, bool fire) = 0;
    // A restart loop has jumped back to the beginning.
    virtual void OnRestart() {}
    // Just killed: nested parts stop with it.
    virtual void OnKilled() {}
    // Drops callbacks and captured values once nothing can run them any more (breaks handle cycles).
    virtual void Release();
    static void Fire(const Callback& cb);

private:
    friend class TweenManager;
    friend class SequenceCore;
    void RenderLoop(int loop, float local, bool fire);

    TweenBase* parent_ = nullptr;
    uint64_t createdFrame_ = 0;
    ObjRef target_;
    bool hasTarget_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool rendered_ = false;
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    int loop_ = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::LoopType, "Restart", "Yoyo");
