/*
 * Plays one motion at a time on an object. SetTrigger and SetBool look up a motion and hand its
 * index to Play, which records the starting transform and alpha. Update then computes each frame
 * from those starting values and the elapsed time, not from the previous frame, and sets playing_
 * to -1 at the end. Alpha goes through ApplyAlpha, which remembers each renderer's own value.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/TimeReached.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator)

void Animator::Motion::Fields(FieldVisitor& v) {
    v("trigger", trigger)("flag", flag)("value", value)("move", move)("position", position)("scaleTo", scaleTo)(
        "scale", scale)("rotateTo", rotateTo)("rotation", rotation)("fade", fade)("alpha", alpha)("duration", duration)(
        "ease", ease)("unscaled", unscaled)("positionKeys", positionKeys)("rotationKeys", rotationKeys)(
        "scaleKeys", scaleKeys)("alphaKeys", alphaKeys)("loop", loop)("skeleton", skeleton)("track", track);
}

void Animator::Fields(FieldVisitor& v) { v("motions", motions); }

void Animator::SetTrigger(std::string_view name) {
    // The first match in list order wins. Motions with an empty trigger are skipped, so an empty
    // name starts nothing.
    for (size_t i = 0; i < motions.size(); ++i)
        if (!motions[i].trigger.empty() && motions[i].trigger == name) return Play(static_cast<int>(i));
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = std::find_if(flags_.begin(), flags_.end(), [&](auto& f) { return f.first == name; });
    // Repeating a value does not restart its motion. A flag never set before gets past this test
    // even for false, so a first SetBool(name, false) can start a motion although GetBool already
    // answered false.
    if (it != flags_.end() && it->second == value) return;
    if (it == flags_.end()) flags_.emplace_back(std::string(name), value);
    else it->second = value;
    for (size_t i = 0; i < motions.size(); ++i)
        if (motions[i].trigger.empty() && motions[i].flag == name && motions[i].value == value)
            return Play(static_cast<int>(i));
}

bool Animator::GetBool(std::string_view name) const {
    for (auto& [n, v] : flags_)
        if (n == name) return v;
    return false;
}

void Animator::Play(int index) {
    playing_ = index;
    elapsed_ = 0;
    fromPosition_ = transform().localPosition;
    fromScale_ = transform().localScale;
    fromRotation_ = transform().localRotation;
    fromAlpha_ = alpha_;
    const Motion& m = motions[static_cast<size_t>(index)];
    if (!m.skeleton.empty()) {
        if (auto* s = gameObject().GetComponentInChildren<SkeletonAnimation>(true)) s->SetAnimation(m.track, m.skeleton, m.loop);
    }
}

void Animator::ApplyAlpha(float a) {
    alpha_ = a;
    // Renderers are picked up when first faded, so their own alpha is the one to come back to.
    std::vector<Renderer*> now;
    gameObject().GetComponentsInChildren(now, true);
    for (Renderer* r : now)
        if (std::none_of(faded_.begin(), faded_.end(), [&](auto& f) { return f.first.get() == r; }))
            faded_.emplace_back(CompRef<Renderer>(r), r->color.a);
    // Entries whose reference has become null must go before the loop below dereferences them.
    std::erase_if(faded_, [](auto& f) { return !f.first; });
    // Multiplies the remembered alpha, not the current one, so fades do not pile up: an own alpha
    // of 0.8 becomes 0.4 at 0.5 and returns to 0.8 at 1.
    for (auto& [r, own] : faded_) r->color.a = own * a;
}

namespace {
std::vector<Key> ToKeys(const std::vector<Animator::ClipKey>& keys) {
    std::vector<Key> out;
    out.reserve(keys.size());
    for (auto& k : keys) out.push_back({k.time, k.x, k.y, k.curve});
    return out;
}
}  // namespace

void Animator::Update() {
    if (playing_ < 0) return;
    // playing_ is an index, so `motions` must not shrink below it while a motion runs.
    const Motion& m = motions[static_cast<size_t>(playing_)];
    elapsed_ += m.unscaled ? engine().preciseUnscaledDeltaTime() : engine().preciseDeltaTime();
    // A duration of zero or less is done on the first update, which also keeps the division below
    // away from zero.
    bool done = !(m.duration > 0 && !Reached(elapsed_, m.duration));
    float t = done ? 1.0f : static_cast<float>(elapsed_ / m.duration);
    float k = EaseValue(m.ease, t);
    Transform& tr = transform();
    // With k at 0.25, a move from 2 to 10 stands at 4. Channels the motion does not use keep their
    // present value.
    Vec3 position = m.move ? fromPosition_ + (m.position - fromPosition_) * k : tr.localPosition;
    Vec2 scale = m.scaleTo ? fromScale_ + (m.scale - fromScale_) * k : tr.localScale;
    float rotation = m.rotateTo ? fromRotation_ + (m.rotation - fromRotation_) * k : tr.localRotation;
    float alpha = m.fade ? fromAlpha_ + (m.alpha - fromAlpha_) * k : alpha_;
    bool clip = !m.positionKeys.empty() || !m.rotationKeys.empty() || !m.scaleKeys.empty() || !m.alphaKeys.empty();
    if (clip) {
        const double d = m.duration;
        // For a duration of 0.5 and 1.3 elapsed, a loop samples at 0.3 and a single run holds at
        // 0.5.
        float at = d > 0 ? static_cast<float>(m.loop ? std::fmod(elapsed_, d) : std::min(elapsed_, d)) : 0;
        // Offsets need a fixed base or the tween's own value; added to the current position they
        // would accumulate every frame.
        Vec3 basePosition = m.move ? position : fromPosition_;
        Vec2 baseScale = m.scaleTo ? scale : fromScale_;
        float baseRotation = m.rotateTo ? rotation : fromRotation_, baseAlpha = m.fade ? alpha : fromAlpha_;
        if (!m.positionKeys.empty()) position = basePosition + Vec3(SampleKeys(ToKeys(m.positionKeys), at));
        if (!m.rotationKeys.empty()) rotation = baseRotation + SampleKeys(ToKeys(m.rotationKeys), at).x;
        if (!m.scaleKeys.empty()) {
            Vec2 s = SampleKeys(ToKeys(m.scaleKeys), at);
            scale = {baseScale.x * s.x, baseScale.y * s.y};
        }
        if (!m.alphaKeys.empty()) alpha = baseAlpha * SampleKeys(ToKeys(m.alphaKeys), at).x;
        // Only a motion with keys keeps running here; without them, `loop` matters just to the
        // skeleton animation started in Play.
        if (m.loop) done = false;
    }
    tr.localPosition = position;
    tr.localScale = scale;
    tr.localRotation = rotation;
    // A finishing fade is applied even at an unchanged alpha, so renderers added below the object
    // meanwhile are picked up too.
    if (alpha != alpha_ || (m.fade && done)) ApplyAlpha(alpha);
    if (done) playing_ = -1;
}

}  // namespace engine
