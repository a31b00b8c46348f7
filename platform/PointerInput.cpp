/*
 * Sorts SDL events by type, settles which pointer each belongs to, and sends the result through
 * Feed to the listener and then to the event system. The mouse keeps one fixed id, while a touch
 * holds a small id in fingers_ from its press to its lift. A motion or lift from a finger with no
 * recorded press is dropped.
 */
#include "platform/PointerInput.h"

#include <algorithm>

#include "engine/ui/PointerEventData.h"

// The smaller ratio makes the whole view fit, and half of the leftover space is the bar on each
// side. A 1000x600 window with a 400x300 view gives scale 2 and ox 100, so (500, 300) becomes
// (200, 150). Points on a bar are not clamped: (50, 0) becomes (-25, 0). A size of zero or less
// returns p unchanged, which avoids dividing by zero.
engine::Vec2 PointerInput::WindowToLogical(engine::Vec2 p, engine::Vec2 window, engine::Vec2 logical) {
    if (window.x <= 0 || window.y <= 0 || logical.x <= 0 || logical.y <= 0) return p;
    float scale = std::min(window.x / logical.x, window.y / logical.y);
    float ox = (window.x - logical.x * scale) / 2, oy = (window.y - logical.y * scale) / 2;
    return {(p.x - ox) / scale, (p.y - oy) / scale};
}

engine::Vec2 PointerInput::FingerPoint(float nx, float ny) const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    engine::Vec2 size{static_cast<float>(w), static_cast<float>(h)};
    return WindowToLogical({nx * size.x, ny * size.y}, size, logical_);
}

int PointerInput::FingerId(SDL_FingerID finger, bool add) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // Negative, so the id >= 0 tests in Handle drop the event.
    if (!add) return -2;
    // The smallest id no finger holds, so ids stay small and are reused.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& f) { return f.second == id; })) ++id;
    fingers_[finger] = id;
    return id;
}

void PointerInput::Feed(engine::PointerFeed::Kind kind, int pointer, engine::Vec2 screen) {
    engine::PointerFeed feed{kind, pointer, screen};
    if (listener) listener(feed);
    feed.ApplyTo(events_);
}

bool PointerInput::Handle(const SDL_Event& e) {
    using Kind = engine::PointerFeed::Kind;
    constexpr int kMouse = engine::PointerEventData::kMouse;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Feed(Kind::Move, kMouse, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Feed(e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, kMouse,
                     {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) Feed(Kind::Leave, kMouse, {});
            break;
        case SDL_FINGERDOWN:
            Feed(Kind::Down, FingerId(e.tfinger.fingerId, true), FingerPoint(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (int id = FingerId(e.tfinger.fingerId, false); id >= 0)
                Feed(Kind::Move, id, FingerPoint(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (int id = FingerId(e.tfinger.fingerId, false); id >= 0) {
                Feed(Kind::Up, id, FingerPoint(e.tfinger.x, e.tfinger.y));
                // Leave must follow Up, and the erase comes last: it frees the id, which the next
                // finger pressed may take while others are still down.
                Feed(Kind::Leave, id, {});
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        default:
            break;
    }
    return false;
}
