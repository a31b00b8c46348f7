#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Math.h"
#include "engine/Refs.h"
#include "engine/skeleton/Keyframes.h"
#include "engine/tween/Ease.h"

namespace engine {

class Renderer;

// An object's animation controller: named triggers and bool flags, mapped in content to motions:
// a tween of the object's own transform and alpha to targets (move, scale, rotate, fade), a
// keyframed clip of offsets from where the object stood when the motion started (shakes, drops,
// bobs), and/or an animation of the skeleton on the object or below it. A motion that starts
// replaces the one playing, from wherever the object stands.
class Animator : public Component {
public:
    ENGINE_COMPONENT_TYPE(Animator)

    // One key of a clip: rotations and alphas use x.
    struct ClipKey {
        float time = 0;
        float x = 0, y = 0;
        Curve curve = Curve::Linear;
        void Fields(FieldVisitor& v) { v("time", time)("x", x)("y", y)("curve", curve); }
    };

    struct Motion {
        std::string trigger;  // started by SetTrigger(trigger); or, when empty,
        std::string flag;     // by SetBool(flag, value) turning the flag to `value`
        bool value = true;
        bool move = false;  // go to `position` (local)
        Vec3 position;
        bool scaleTo = false;  // go to `scale` (local)
        Vec2 scale{1, 1};
        bool rotateTo = false;  // go to `rotation` (local degrees)
        float rotation = 0;
        bool fade = false;  // go to `alpha` (every renderer on the object and below it)
        float alpha = 1;
        float duration = 0.5f;
        Ease ease = Ease::InOutSine;
        bool unscaled = false;  // runs while the game is paused
        // Keyframed offsets over `duration`: positions add, rotations add, scales and alphas multiply.
        std::vector<ClipKey> positionKeys, rotationKeys, scaleKeys, alphaKeys;
        bool loop = false;  // the clip (and the skeleton animation) repeat until another motion starts
        std::string skeleton;  // a skeleton animation to play, on track `track`
        int track = 0;

        void Fields(FieldVisitor& v);
    };

    std::vector<Motion> motions;

    // Nothing happens for a name no motion listens to.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool IsPlaying() const { return playing_ >= 0; }
    // The alpha the motions have given the object (1 until one fades it).
    float alpha() const { return alpha_; }

    void Update() override;
    void Fields(FieldVisitor& v) override;

private:
    void Play(int index);
    void ApplyAlpha(float alpha);

    int playing_ = -1;
    double elapsed_ = 0;
    Vec3 fromPosition_;
    Vec2 fromScale_;
    float fromRotation_ = 0, fromAlpha_ = 1, alpha_ = 1;
    std::vector<std::pair<std::string, bool>> flags_;
    // Renderers faded by this animator and their own alpha before it touched them.
    std::vector<std::pair<CompRef<Renderer>, float>> faded_;
};

}  // namespace engine
