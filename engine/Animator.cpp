#include "engine/Animator.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

namespace engine {

LANEHOLD_REGISTER_COMPONENT(Animator)

void Animator::Motion::Fields(FieldVisitor& v) {
    v("trigger", trigger)("flag", flag)("value", value)("move", move)("position", position)("scaleTo", scaleTo)(
        "scale", scale)("duration", duration)("ease", ease)("unscaled", unscaled);
}

void Animator::Fields(FieldVisitor& v) { v("motions", motions); }

void Animator::SetTrigger(std::string_view name) {
    for (size_t i = 0; i < motions.size(); ++i)
        if (!motions[i].trigger.empty() && motions[i].trigger == name) return Play(static_cast<int>(i));
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = std::find_if(flags_.begin(), flags_.end(), [&](auto& f) { return f.first == name; });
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
}

void Animator::Update() {
    if (playing_ < 0) return;
    const Motion& m = motions[static_cast<size_t>(playing_)];
    elapsed_ += m.unscaled ? engine().unscaledDeltaTime() : engine().deltaTime();
    // Frame times summed in floats land a hair short of the duration: that counts as done.
    float t = m.duration > 0 && elapsed_ + 1e-5f < m.duration ? elapsed_ / m.duration : 1.0f;
    float k = EaseValue(m.ease, t);
    Transform& tr = transform();
    if (m.move) tr.localPosition = fromPosition_ + (m.position - fromPosition_) * k;
    if (m.scaleTo) tr.localScale = fromScale_ + (m.scale - fromScale_) * k;
    if (t >= 1) playing_ = -1;
}

}  // namespace engine
