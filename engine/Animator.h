#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

// An object's animation controller: named triggers and bool flags, mapped in content to motions of
// the object's own transform (a move of its local position and/or a scale). A motion that starts
// replaces the one playing, from wherever the object stands.
class Animator : public Component {
public:
    LANEHOLD_COMPONENT_TYPE(Animator)

    struct Motion {
        std::string trigger;  // started by SetTrigger(trigger); or, when empty,
        std::string flag;     // by SetBool(flag, value) turning the flag to `value`
        bool value = true;
        bool move = false;  // go to `position` (local)
        Vec3 position;
        bool scaleTo = false;  // go to `scale` (local)
        Vec2 scale{1, 1};
        float duration = 0.5f;
        Ease ease = Ease::InOutSine;
        bool unscaled = false;  // runs while the game is paused

        void Fields(FieldVisitor& v);
    };

    std::vector<Motion> motions;

    // Nothing happens for a name no motion listens to.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    bool IsPlaying() const { return playing_ >= 0; }

    void Update() override;
    void Fields(FieldVisitor& v) override;

private:
    void Play(int index);

    int playing_ = -1;
    float elapsed_ = 0;
    Vec3 fromPosition_;
    Vec2 fromScale_;
    std::vector<std::pair<std::string, bool>> flags_;
};

}  // namespace engine
