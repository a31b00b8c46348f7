/*
 * Feeds one stored pointer event to the event system by calling the method for its kind; Leave
 * passes no point.
 */
#include "engine/ui/PointerFeed.h"

#include "engine/ui/EventSystem.h"

namespace engine {

void PointerFeed::ApplyTo(EventSystem& events) const {
    switch (kind) {
        case Kind::Down: return events.PointerDown(pointer, screen);
        case Kind::Move: return events.PointerMove(pointer, screen);
        case Kind::Up: return events.PointerUp(pointer, screen);
        case Kind::Leave: return events.PointerLeave(pointer);
    }
}

}  // namespace engine
