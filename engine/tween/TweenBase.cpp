/*
 * Runs the clock of a tween and decides which callbacks a step crosses. Advance handles pause,
 * lost target, time scale and delay, then hands the new time to Goto, which splits it into a loop
 * number and a time within that loop and draws through RenderLoop and the derived Render.
 * Callbacks may kill the tween, so killed_ is tested again before going on.
 */
#include "engine/tween/TweenBase.h"

#include <algorithm>
#include <cmath>

#include "engine/TimeReached.h"

namespace engine {

namespace {
// An endless loop of a very short tween must not spin through thousands of loops in one frame.
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

float TweenBase::LoopsDuration() const { return Duration() * static_cast<float>(loops < 1 ? 1 : loops); }

void TweenBase::SetTarget(Object* object) {
    target_ = ObjRef(object);
    // Separates a tween that never had a target from one whose reference has since gone empty.
    hasTarget_ = object != nullptr;
}

bool TweenBase::TargetGone() const {
    if (!hasTarget_) return false;
    Object* o = target_.get();
    return !o || o->IsDestroyed();
}

void TweenBase::Fire(const Callback& cb) {
    if (!cb) return;
    Callback copy = cb;  // the callback may kill its own tween and clear the original
    copy();
}

void TweenBase::Advance(double dt) {
    if (killed_ || paused_) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    dt *= timeScale;
    if (!Reached(delayElapsed_, delay)) {
        delayElapsed_ += dt;
        if (!Reached(delayElapsed_, delay)) return;
        // The overshoot goes to the animation: 0.48 + 0.1 seconds against a delay of 0.5 leaves
        // 0.08.
        dt = std::max(0.0, delayElapsed_ - delay);
    }
    Goto(elapsed_ + dt, true);
    // Goto itself does not kill a completed tween, so a nested one stays alive and its sequence
    // can rewind it.
    if (completed_ && !killed_) Kill();
}

void TweenBase::RenderLoop(int loop, float local, bool fire) {
    bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    Render(backwards ? Duration() - local : local, fire);
}

void TweenBase::Goto(double t, bool fire) {
    if (killed_) return;
    if (!(t > 0)) t = 0;
    const float d = Duration();
    const bool endless = loops < 0;
    const int count = loops < 1 ? 1 : loops;
    int loop = 0;
    float local = 0;
    bool done = false;
    if (d <= 0) {
        // Nothing to animate: at the end at once (an endless one just stays there).
        loop = endless ? 0 : count - 1;
        local = d;
        done = !endless;
    } else if (!endless && Reached(t, static_cast<double>(d) * count)) {
        t = static_cast<double>(d) * count;
        loop = count - 1;
        local = d;
        done = true;
    } else {
        // With d = 0.5 and t = 1.2, whole is 2 and into is 0.2.
        double whole = std::floor(t / d);
        if (Reached(t, (whole + 1) * d)) whole += 1;  // at a loop's end by the sum of frame times
        loop = whole > 2e9 ? 2000000000 : static_cast<int>(whole);
        const double into = t - static_cast<double>(loop) * d;
        local = static_cast<float>(std::clamp(into, 0.0, static_cast<double>(d)));
    }

    if (fire && !started_) {
        started_ = true;
        Fire(onStart);
        if (killed_) return;
    }
    if (rendered_) {
        int steps = 0;
        while (loop_ < loop) {
            RenderLoop(loop_, d, fire);
            if (killed_) return;
            if (fire) Fire(onStepComplete);
            if (killed_) return;
            ++loop_;
            // Skips ahead by an even number of loops so that a Yoyo keeps its direction: from loop
            // 64 towards 1001 it lands on 1000.
            if (++steps >= kMaxLoopsPerStep && loop_ < loop) loop_ = loop - ((loop - loop_) % 2);
            if (loopType == LoopType::Restart) {
                RenderLoop(loop_, 0, false);
                // Must follow the render at 0, which leaves a sequence's playhead_ at 0; putting
                // it back to -1 lets callbacks at time 0 run again.
                OnRestart();
            }
        }
        while (loop_ > loop) {
            RenderLoop(loop_, 0, fire);
            if (killed_) return;
            --loop_;
            if (loopType == LoopType::Restart) RenderLoop(loop_, d, false);
        }
    }
    loop_ = loop;
    rendered_ = true;
    RenderLoop(loop_, local, fire);
    if (killed_) return;
    elapsed_ = t;
    if (fire) Fire(onUpdate);
    if (killed_) return;
    // Completion is reported only on the change to done, so a second call at the end does not
    // repeat it, while a rewound tween can complete again.
    bool wasDone = completed_;
    completed_ = done;
    if (done && !wasDone && fire) {
        Fire(onStepComplete);
        if (killed_) return;
        Fire(onComplete);
    }
}

void TweenBase::Kill(bool complete) {
    if (killed_) return;
    if (complete && !TargetGone()) {
        if (loops < 0) {
            // An endless tween completes at the end of the loop it is in.
            RenderLoop(loop_, Duration(), false);
            if (!killed_) Fire(onComplete);
        } else {
            Goto(LoopsDuration(), true);
        }
        if (killed_) return;
    }
    // Set before the calls below, so a Kill from inside onKill returns at once.
    killed_ = true;
    OnKilled();
    Fire(onKill);
}

void TweenBase::Release() {
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

}  // namespace engine
