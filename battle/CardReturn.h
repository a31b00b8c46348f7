#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Refs.h"

namespace engine {
class Canvas;
class Object;
}  // namespace engine

// A card's picture flying back from where a drag was let go to its card, when nothing was planted:
// the player sees the plant go back rather than vanish. An interface element of its own that catches
// no pointer and removes itself on arrival.
class CardReturn : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(CardReturn)

    static constexpr double kTime = 0.25;  // seconds, unscaled: it flies also while paused

    // Starts one on `canvas` from screen point `from` to screen point `to`; null when there is no canvas.
    static CardReturn* Fly(engine::Canvas& canvas, const engine::SpriteRef& picture, engine::Vec2 from, engine::Vec2 to);

    void Update() override;

private:
    engine::Vec2 from_, to_;  // canvas units
    double start_ = 0;
};
