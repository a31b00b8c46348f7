/*
 * Interpolates a float, vector or color and hands each result to a callback. The tweenmath
 * overloads give the template one spelling of add, subtract and scale for these value types.
 * Render captures the start and the change on its first call, then computes start + change * eased
 * fraction; Release drops the callbacks.
 */
#pragma once
#include <functional>

#include "engine/Math.h"
#include "engine/tween/TweenBase.h"

namespace engine {

namespace tweenmath {
inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Sub(float a, float b) { return a - b; }
inline Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Mul(float a, float f) { return a * f; }
inline Vec2 Mul(Vec2 a, float f) { return a * f; }
inline Vec3 Mul(Vec3 a, float f) { return a * f; }
inline Color Mul(Color a, float f) { return {a.r * f, a.g * f, a.b * f, a.a * f}; }
}  // namespace tweenmath

// Moves one value from where it is when the tween first plays to `endValue`, through get/set.
// The start is read once, so loops and sequences replay from the same start.
template <class T>
class Tweener : public TweenBase {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T endValue{};
    float duration = 0;

    float Duration() const override { return duration; }

protected:
    void Render(float position, bool) override {
        // Checked first, because getter and setter may hold raw pointers into the target.
        if (TargetGone()) {
            Kill();
            return;
        }
        if (!begun_) {
            begun_ = true;
            start_ = getter ? getter() : T{};
            // With start 2 and endValue 10 the change is 8, or 10 if relative; at an eased
            // fraction of 0.25 the setter gets 4 or 4.5. Edits to endValue or relative after this
            // point have no effect.
            change_ = relative ? endValue : tweenmath::Sub(endValue, start_);
        }
        // A zero duration applies the full change at once and avoids dividing by zero.
        float f = duration > 0 ? EaseValue(ease, position / duration) : 1.0f;
        if (setter) setter(tweenmath::Add(start_, tweenmath::Mul(change_, f)));
    }
    void Release() override {
        TweenBase::Release();
        getter = nullptr;
        setter = nullptr;
    }

private:
    bool begun_ = false;
    T start_{};
    T change_{};
};

}  // namespace engine
