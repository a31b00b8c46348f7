#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class UiSystem;

// Routes pointers (the mouse, each finger) to the top-most interface element under them, else to the
// world collider under them through the main camera. Interface objects get the handler interfaces of
// PointerHandlers.h; world objects get OnMouseEnter / OnMouseExit / OnMouseDown / OnMouseUp.
// The platform (or a test, or the simulator) feeds events between frames; each frame starts with a
// hover check, so elements moving under a still pointer are entered and left too. A still pointer is hit
// tested again only when the interface has changed in a way that can change the hit (UiSystem::HitRevision);
// the world under it is looked at every frame, as colliders move without a word.
class EventSystem {
public:
    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    // Screen distance, in logical pixels, a pressed pointer moves before a drag begins.
    float dragThreshold = 10;
    // Layers of the world colliders the pointer can reach.
    uint32_t worldLayerMask = ~(1u << 2);  // all but "Ignore Raycast"
    // The main camera's conversion; identity until the window sets it.
    std::function<Vec2(Vec2 screen)> screenToWorld;

    void PointerMove(int pointerId, Vec2 screen);
    void PointerDown(int pointerId, Vec2 screen);
    void PointerUp(int pointerId, Vec2 screen);
    // The pointer is gone (the mouse left the window, a finger lifted): hover ends, a press is released.
    void PointerLeave(int pointerId);
    void Refresh();

    // The pointer is over an interface element (an interface press does not reach the world).
    bool IsPointerOverInterface(int pointerId = PointerEventData::kMouse) const;
    // Null when the pointer is unknown.
    const PointerEventData* pointer(int pointerId) const;
    Object* hoveredWorldObject(int pointerId = PointerEventData::kMouse) const;

private:
    struct Pointer {
        PointerEventData data;
        std::vector<ObjRef> hoverChain;  // the interface object under the pointer, then its parents
        ObjRef worldHover;
        ObjRef worldPress;
        bool eligibleForClick = false;
        bool present = false;  // kept after leaving (not erased) so a handler never holds a dead entry
        uint64_t hitRevision = 0;  // the interface's hit revision at this pointer's last hit test
    };

    Vec2 ToWorld(Vec2 screen) const;
    Object* InterfaceHit(Vec2 screen) const;
    Object* WorldHit(Vec2 world) const;
    // A pointer that moved is hit tested; a still one only when the interface changed.
    void UpdateHover(Pointer& p, bool moved);
    void ProcessDrag(Pointer& p);
    void Release(Pointer& p);

    UiSystem& ui_;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
