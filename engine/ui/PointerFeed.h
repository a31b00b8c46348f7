#pragma once
#include "engine/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem;

// One pointer event as a platform hands it to the event system: a press, a move, a release or the
// pointer leaving, at a screen point in logical pixels. Kept as a value so that a session's input can
// be written down and fed again later, exactly as it came.
struct PointerFeed {
    enum class Kind { Down, Move, Up, Leave };
    Kind kind = Kind::Move;
    int pointer = PointerEventData::kMouse;
    Vec2 screen;  // unused for Leave

    void ApplyTo(EventSystem& events) const;
};

}  // namespace engine
