/*
 * Builds ready-made tweens for interface and transform properties. Each one wraps a property in a
 * getter and a setter and passes them to Make, which creates the Tweener, adds it to the engine's
 * manager and returns a handle. Nothing is read or written at that point: the getter runs at the
 * first Render, the setter at each Render. The lambdas hold raw pointers, so the owning object
 * goes along as the target, which Render tests before it calls them.
 */
#include "engine/tween/Tweens.h"

#include "engine/Engine.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine::tweens {

namespace {

// T must be named by the caller, since it can't be deduced from a lambda or nullptr. The manager's
// list and the returned handle are both built from the same shared tween.
template <class T>
Tween Make(Engine& engine, std::function<T()> get, std::function<void(const T&)> set, T to, float seconds,
           Object* target) {
    auto t = std::make_shared<Tweener<T>>();
    t->getter = std::move(get);
    t->setter = std::move(set);
    t->endValue = to;
    // Negative and NaN durations become 0, which Render treats as a jump to the end value.
    t->duration = seconds > 0 ? seconds : 0;
    t->SetTarget(target);
    engine.tweens().Add(t);
    return Tween(t);
}

}  // namespace

Tween To(Engine& e, std::function<float()> get, std::function<void(const float&)> set, float to, float s, Object* o) {
    return Make<float>(e, std::move(get), std::move(set), to, s, o);
}
Tween To(Engine& e, std::function<Vec2()> get, std::function<void(const Vec2&)> set, Vec2 to, float s, Object* o) {
    return Make<Vec2>(e, std::move(get), std::move(set), to, s, o);
}
Tween To(Engine& e, std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 to, float s, Object* o) {
    return Make<Vec3>(e, std::move(get), std::move(set), to, s, o);
}
Tween To(Engine& e, std::function<Color()> get, std::function<void(const Color&)> set, Color to, float s,
         Object* o) {
    return Make<Color>(e, std::move(get), std::move(set), to, s, o);
}

// A sequence enters the manager like a plain tween and is advanced there. Tweens placed in it get
// a parent, so Update skips them and the next Sweep takes them off the manager's list.
Sequence NewSequence(Engine& engine) {
    auto s = std::make_shared<SequenceCore>();
    engine.tweens().Add(s);
    return Sequence(s);
}

// Without a getter the start is 0, and without a setter Render writes nothing, so only the
// duration has an effect.
Tween Delay(Engine& engine, float seconds) {
    return Make<float>(engine, nullptr, nullptr, 0.0f, seconds, nullptr);
}

Tween Fade(CanvasGroup& g, float alpha, float seconds) {
    CanvasGroup* p = &g;
    return Make<float>(
        g.engine(), [p] { return p->alpha; }, [p](const float& a) { p->alpha = a; }, alpha, seconds,
        &g.gameObject());
}

// Changes just the alpha channel, so the other three can be changed elsewhere meanwhile.
Tween Fade(Graphic& g, float alpha, float seconds) {
    Graphic* p = &g;
    return Make<float>(
        g.engine(), [p] { return p->color.a; }, [p](const float& a) { p->color.a = a; }, alpha, seconds,
        &g.gameObject());
}

// Writes all four channels, alpha included. If a Fade runs on the same graphic, the one that
// renders later in the frame decides the alpha.
Tween ColorTo(Graphic& g, Color color, float seconds) {
    Graphic* p = &g;
    return Make<Color>(
        g.engine(), [p] { return p->color; }, [p](const Color& c) { p->color = c; }, color, seconds,
        &g.gameObject());
}

// Reads the stored amount but writes through SetFillAmount, so the work of that setter is done on
// each step.
Tween Fill(Image& image, float amount, float seconds) {
    Image* p = &image;
    return Make<float>(
        image.engine(), [p] { return p->fillAmount; }, [p](const float& a) { p->SetFillAmount(a); }, amount,
        seconds, &image.gameObject());
}

// Goes through SetValue on each step, so whatever that call sets off happens throughout the tween,
// not just at its end.
Tween Value(Slider& slider, float value, float seconds) {
    Slider* p = &slider;
    return Make<float>(
        slider.engine(), [p] { return p->value(); }, [p](const float& v) { p->SetValue(v); }, value, seconds,
        &slider.gameObject());
}

// Interpolates z as well. EventSystem::WorldHit prefers the lowest z, so a move in depth can
// change which object the pointer hits.
Tween Move(Transform& t, Vec3 world, float seconds) {
    Transform* p = &t;
    return Make<Vec3>(
        t.object().engine(), [p] { return p->position(); }, [p](const Vec3& v) { p->SetPosition(v); }, world,
        seconds, &t.object());
}

Tween LocalMove(Transform& t, Vec3 local, float seconds) {
    Transform* p = &t;
    return Make<Vec3>(
        t.object().engine(), [p] { return p->localPosition; }, [p](const Vec3& v) { p->localPosition = v; }, local,
        seconds, &t.object());
}

// Touches x alone, so it can run beside LocalMoveY on the same transform, whereas LocalMove would
// overwrite both axes.
Tween LocalMoveX(Transform& t, float x, float seconds) {
    Transform* p = &t;
    return Make<float>(
        t.object().engine(), [p] { return p->localPosition.x; }, [p](const float& v) { p->localPosition.x = v; },
        x, seconds, &t.object());
}

Tween LocalMoveY(Transform& t, float y, float seconds) {
    Transform* p = &t;
    return Make<float>(
        t.object().engine(), [p] { return p->localPosition.y; }, [p](const float& v) { p->localPosition.y = v; },
        y, seconds, &t.object());
}

// Not suited to a canvas's own rectangle: Canvas::Layout sets that position back to zero.
Tween AnchorPos(RectTransform& rt, Vec2 anchored, float seconds) {
    RectTransform* p = &rt;
    return Make<Vec2>(
        rt.engine(), [p] { return p->anchoredPosition(); }, [p](const Vec2& v) { p->SetAnchoredPosition(v); },
        anchored, seconds, &rt.gameObject());
}

Tween Scale(Transform& t, Vec2 scale, float seconds) {
    Transform* p = &t;
    return Make<Vec2>(
        t.object().engine(), [p] { return p->localScale; }, [p](const Vec2& v) { p->localScale = v; }, scale,
        seconds, &t.object());
}

Tween Scale(Transform& t, float scale, float seconds) { return Scale(t, Vec2{scale, scale}, seconds); }

// The change is a plain difference of degrees, not the shortest way round: from 350 to 10 it turns
// by -340, not +20.
Tween Rotate(Transform& t, float degrees, float seconds) {
    Transform* p = &t;
    return Make<float>(
        t.object().engine(), [p] { return p->rotation(); }, [p](const float& v) { p->SetRotation(v); }, degrees,
        seconds, &t.object());
}

Tween LocalRotate(Transform& t, float degrees, float seconds) {
    Transform* p = &t;
    return Make<float>(
        t.object().engine(), [p] { return p->localRotation; }, [p](const float& v) { p->localRotation = v; },
        degrees, seconds, &t.object());
}

}  // namespace engine::tweens
