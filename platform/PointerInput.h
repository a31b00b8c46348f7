#pragma once
#include <SDL.h>

#include <functional>
#include <map>

#include "engine/Math.h"
#include "engine/ui/PointerFeed.h"

namespace engine {
class EventSystem;
}

// Turns SDL mouse and touch events into the interface's pointer events. Mouse positions arrive in
// logical pixels already; fingers arrive as fractions of the window and are mapped through the
// letterbox. Touches also reach SDL as synthetic mouse events, which are ignored here.
class PointerInput {
public:
    PointerInput(SDL_Window* window, engine::EventSystem& events, engine::Vec2 logicalSize)
        : window_(window), events_(events), logical_(logicalSize) {}

    // Never consumes the event.
    bool Handle(const SDL_Event& e);

    // Told every pointer event just before the event system hears it (a session being recorded).
    std::function<void(const engine::PointerFeed&)> listener;

    // A window point (pixels) in the logical view letterboxed into the window.
    static engine::Vec2 WindowToLogical(engine::Vec2 point, engine::Vec2 windowSize, engine::Vec2 logicalSize);

private:
    void Feed(engine::PointerFeed::Kind kind, int pointer, engine::Vec2 screen);
    int FingerId(SDL_FingerID finger, bool add);
    engine::Vec2 FingerPoint(float nx, float ny) const;

    SDL_Window* window_;
    engine::EventSystem& events_;
    engine::Vec2 logical_;
    std::map<SDL_FingerID, int> fingers_;
};
