/*
 * Turns raw pointer events into hover, press, click and drag calls, keeping one state record per
 * pointer id. PointerMove does the hit test and the hover update, and PointerDown and PointerUp go
 * through it first, so they act on what is under the new point. An interface hit receives the
 * handler interfaces and hides the world; without one, a world collider's object gets the OnMouse
 * calls. Release ends a press for PointerUp, PointerLeave and a second PointerDown. Refresh
 * repeats the hover step for pointers that stand still.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ComponentKind.h"
#include "engine/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

template <class H>
bool HasHandler(const Object& o) {
    for (auto& c : o.components())
        if (c->isActiveAndEnabled() && ComponentKind::Is<H>(*c)) return true;
    return false;
}

// The object itself or its nearest parent with an active handler of this kind.
template <class H>
Object* HandlerFor(Object* o) {
    for (; o; o = o->transform.parent() ? &o->transform.parent()->object() : nullptr)
        if (o->activeInHierarchy() && HasHandler<H>(*o)) return o;
    return nullptr;
}

// Calls `call` on every active component of the object; components added meanwhile wait for the next event.
template <class F>
void ForActive(Object* o, F call) {
    if (!o || o->IsDestroyed()) return;
    // The list is indexed afresh on each pass because a call may add components, which can move
    // the storage, or remove some, which the second bound in the loop catches.
    const size_t n = o->components().size();
    for (size_t i = 0; i < n && i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (c->isActiveAndEnabled()) call(*c);
    }
}

template <class H, class F>
void Send(Object* o, F call) {
    ForActive(o, [&](Component& c) {
        if (auto* h = ComponentKind::Cast<H>(&c)) call(*h);
    });
}

// World calls reach the components of the hit object itself; unlike HandlerFor, nothing climbs to
// a parent.
template <class F>
void SendWorld(Object* o, F call) {
    ForActive(o, call);
}

bool Contains(const std::vector<ObjRef>& chain, Object* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const ObjRef& r) { return r.get() == o; });
}

}  // namespace

Vec2 EventSystem::ToWorld(Vec2 screen) const { return screenToWorld ? screenToWorld(screen) : screen; }

Object* EventSystem::InterfaceHit(Vec2 screen) const {
    std::vector<Graphic*> hits;
    ui_.Raycast(screen, hits);
    return hits.empty() ? nullptr : &hits.front()->gameObject();
}

Object* EventSystem::WorldHit(Vec2 world) const {
    std::vector<Collider2D*> hits;
    ui_.engine().physics().OverlapPoint(world, worldLayerMask, hits);
    // Nearest the camera (lowest z) wins; among equals, the latest registered (the physics order).
    Collider2D* best = nullptr;
    // No depth limit: the first enabled collider replaces it whatever its z. Depths 5, 2, 2 pick
    // the second collider, as an equal z does not displace it.
    float bestZ = 0;
    for (Collider2D* c : hits) {
        if (!c->isActiveAndEnabled()) continue;
        float z = c->transform().position().z;
        if (!best || z < bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best ? &best->gameObject() : nullptr;
}

void EventSystem::UpdateHover(Pointer& p, bool moved) {
    PointerEventData& e = p.data;
    // Read before the handlers run, so if an exit or enter handler changes the revision, the next
    // Refresh sees a difference and tests again.
    const uint64_t revision = ui_.HitRevision();
    Object* hit = nullptr;
    if (!moved && p.hitRevision == revision) {
        // The same hit as last time: the interface object under the pointer is still there.
        hit = e.overInterface && !p.hoverChain.empty() ? p.hoverChain.front().get() : nullptr;
        e.pointerEnter = ObjRef(hit);
    } else {
        p.hitRevision = revision;
        hit = InterfaceHit(e.position);
        e.overInterface = hit != nullptr;
        std::vector<ObjRef> chain;
        for (Object* o = hit; o; o = o->transform.parent() ? &o->transform.parent()->object() : nullptr)
            chain.push_back(ObjRef(o));
        std::vector<ObjRef> old = std::move(p.hoverChain);
        // Copied, not moved: the loops below walk the local lists, which stay intact if a handler
        // feeds this pointer another event. Going from button A to button B in the same panel
        // exits A and enters B; the panel is in both lists and hears nothing.
        p.hoverChain = chain;
        e.pointerEnter = ObjRef(hit);
        // Exits for what the pointer left, then enters for what it reached, each from the deepest object up.
        for (auto& r : old)
            if (Object* o = r.get(); o && !Contains(chain, o))
                Send<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
        for (auto& r : chain)
            if (Object* o = r.get(); o && !Contains(old, o))
                Send<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    }

    // An interface hit counts as no world object, so sliding onto a button also ends the hover of
    // the collider behind it.
    Object* world = hit ? nullptr : WorldHit(e.worldPosition);
    if (world != p.worldHover.get()) {
        Object* before = p.worldHover.get();
        // Stored before the calls, so a handler that asks for the hovered world object gets the
        // new one.
        p.worldHover = ObjRef(world);
        SendWorld(before, [](Component& c) { c.OnMouseExit(); });
        SendWorld(world, [](Component& c) { c.OnMouseEnter(); });
    }
    if (!hit && world) e.pointerEnter = ObjRef(world);
}

void EventSystem::PointerMove(int id, Vec2 screen) {
    // Created on first sight of the id. A std::map keeps this reference valid when a handler
    // brings in further pointers.
    Pointer& p = pointers_[id];
    PointerEventData& e = p.data;
    e.pointerId = id;
    // A pointer that has just arrived or come back has no previous point to measure from, so its
    // delta is zero.
    e.delta = p.present ? screen - e.position : Vec2{};
    p.present = true;
    e.position = screen;
    e.worldPosition = ToWorld(screen);
    UpdateHover(p, true);
    if (e.pressed && e.delta != Vec2{}) ProcessDrag(p);
}

void EventSystem::ProcessDrag(Pointer& p) {
    PointerEventData& e = p.data;
    Object* drag = e.pointerDrag.get();
    // Without a drag handler the press stays eligible for a click however far the pointer travels.
    if (!drag) return;
    if (!e.dragging) {
        Vec2 moved = e.position - e.pressPosition;
        // Measured from the press point, not per move: with a threshold of 10, three moves of 4 in
        // a line give 4, 8 and 12, and the third begins the drag.
        if (moved.Length() < dragThreshold) return;
        e.dragging = true;
        p.eligibleForClick = false;
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    }
    // Fetched again, as OnBeginDrag may have changed or dropped the drag object. The move that
    // begins a drag also delivers the first OnDrag.
    if ((drag = e.pointerDrag.get())) Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::PointerDown(int id, Vec2 screen) {
    // Brings the hover chain and the world position up to this point; the press below takes its
    // target from them.
    PointerMove(id, screen);
    Pointer& p = pointers_[id];
    PointerEventData& e = p.data;
    if (e.pressed) Release(p);  // a press we never saw end
    e.pressed = true;
    e.dragging = false;
    e.pressPosition = screen;
    e.delta = {};
    p.eligibleForClick = true;
    Object* hit = p.hoverChain.empty() ? nullptr : p.hoverChain.front().get();
    if (hit) {
        // When nothing up the chain handles the down event, the nearest click handler becomes the
        // press object, because Release compares the click target with it.
        Object* press = HandlerFor<IPointerDownHandler>(hit);
        if (press) Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        else press = HandlerFor<IPointerClickHandler>(hit);
        e.pointerPress = ObjRef(press);
        Object* drag = HandlerFor<IDragHandler>(hit);
        e.pointerDrag = ObjRef(drag);
        if (drag)
            Send<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
        p.worldPress = ObjRef();
    } else {
        e.pointerPress = ObjRef();
        e.pointerDrag = ObjRef();
        // The press object is remembered separately from the hover, so OnMouseUp goes to it even
        // if the pointer has moved elsewhere by then.
        p.worldPress = p.worldHover;
        SendWorld(p.worldPress.get(), [](Component& c) { c.OnMouseDown(); });
    }
}

// Ends a press in a fixed order: up, click, drop, end of drag, then OnMouseUp for the world. The
// handlers still find the press and drag objects in the event data, which is cleared after them.
void EventSystem::Release(Pointer& p) {
    PointerEventData& e = p.data;
    Object* hit = p.hoverChain.empty() ? nullptr : p.hoverChain.front().get();
    if (Object* press = e.pointerPress.get()) {
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        Object* click = HandlerFor<IPointerClickHandler>(hit);
        // The press object is read again because OnPointerUp may have removed it. If a child took
        // the down event and its parent holds the click handler, the two differ and no click is
        // sent.
        if (p.eligibleForClick && click && click == e.pointerPress.get())
            Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    if (e.dragging) {
        if (Object* drop = HandlerFor<IDropHandler>(hit))
            Send<IDropHandler>(drop, [&](IDropHandler& h) { h.OnDrop(e); });
        if (Object* drag = e.pointerDrag.get())
            Send<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    Object* worldPress = p.worldPress.get();
    p.worldPress = ObjRef();
    SendWorld(worldPress, [](Component& c) { c.OnMouseUp(); });
    e.pressed = false;
    e.dragging = false;
    e.pointerPress = ObjRef();
    e.pointerDrag = ObjRef();
    p.eligibleForClick = false;
}

void EventSystem::PointerUp(int id, Vec2 screen) {
    // The last movement counts before the release: with a drag handler, a press at x = 0 let go at
    // x = 12 begins a drag here and is no longer a click.
    PointerMove(id, screen);
    Pointer& p = pointers_[id];
    if (p.data.pressed) Release(p);
}

void EventSystem::PointerLeave(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.present) return;
    Pointer& p = it->second;
    // Must come before the hover chain is emptied, since Release looks for the click and drop
    // targets there.
    if (p.data.pressed) Release(p);
    p.present = false;
    PointerEventData& e = p.data;
    std::vector<ObjRef> old = std::move(p.hoverChain);
    p.hoverChain.clear();
    e.pointerEnter = ObjRef();
    e.overInterface = false;
    for (auto& r : old)
        if (Object* o = r.get()) Send<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    Object* world = p.worldHover.get();
    p.worldHover = ObjRef();
    SendWorld(world, [](Component& c) { c.OnMouseExit(); });
}

void EventSystem::Refresh() {
    for (auto& [id, p] : pointers_) {
        if (!p.present) continue;
        // Converted again although the screen point is the same, because the conversion may give
        // another world point by now.
        p.data.worldPosition = ToWorld(p.data.position);
        UpdateHover(p, false);
        // Sent after the hover update, so a newly reached object gets OnMouseEnter before its
        // first OnMouseOver.
        SendWorld(p.worldHover.get(), [](Component& c) { c.OnMouseOver(); });
    }
}

bool EventSystem::IsPointerOverInterface(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.present && it->second.data.overInterface;
}

// The result points at the live record, which later events of this pointer rewrite.
const PointerEventData* EventSystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() || !it->second.present ? nullptr : &it->second.data;
}

Object* EventSystem::hoveredWorldObject(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() || !it->second.present ? nullptr : it->second.worldHover.get();
}

}  // namespace engine
