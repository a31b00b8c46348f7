#pragma once
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

// What a pointer handler learns about the pointer. Screen positions are in the view's logical pixels,
// origin at the top left, y down; the world position is the same point through the main camera.
struct PointerEventData {
    static constexpr int kMouse = -1;

    int pointerId = kMouse;
    Vec2 position;
    Vec2 delta;          // since the previous event of this pointer
    Vec2 pressPosition;  // where the current press began
    Vec2 worldPosition;
    ObjRef pointerEnter;  // the interface object (or world collider object) under the pointer
    ObjRef pointerPress;  // the object that took the press
    ObjRef pointerDrag;   // the object that takes drag events
    bool pressed = false;
    bool dragging = false;
    // The pointer was over an interface element when this event was made.
    bool overInterface = false;
};

}  // namespace engine
