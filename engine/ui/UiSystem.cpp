/*
 * Keeps the list of canvases, lays out the elements reported as changed and answers hit tests from
 * a snapshot of the drawn graphics. BeginFrame runs layout first and the pointer events after it.
 * The counters changes_ and layoutChanges_ tell HitRevision whether the snapshot still holds, and
 * Raycast goes through HitRevision before it reads the snapshot. The snapshot holds plain
 * pointers, so whatever comes or goes has to be reported through InterfaceChanged before the next
 * hit test.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/ComponentKind.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

UiSystem::UiSystem(Engine& engine) : engine_(engine), events_(std::make_unique<EventSystem>(*this)) {}

UiSystem::~UiSystem() = default;

// The generation moves even when the same pointer is set again, so a layout cached under the old
// number no longer matches.
void UiSystem::SetMeasurer(TextMeasurer* m) {
    measurer_ = m;
    ++generation_;
}

// Registering a canvas twice keeps one entry, in its first place.
void UiSystem::Register(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
    InterfaceChanged();
}

void UiSystem::Unregister(Canvas* c) {
    std::erase(canvases_, c);
    InterfaceChanged();
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_) {
        if (!c->isActiveAndEnabled()) continue;
        Transform* p = c->transform().parent();
        // The search starts at the parent so that the canvas does not find itself.
        if (p && p->object().GetComponentInParent<Canvas>()) continue;
        out.push_back(c);
    }
    // Stable, so canvases of equal order stay in the order they were registered.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// The group state is passed by value: each child starts from its parent's result and siblings do
// not affect each other. An inactive object ends the walk for its whole subtree. Graphics below a
// nested canvas are still recorded under the root canvas given here.
void UiSystem::Walk(Object& o, Canvas* canvas, CanvasGroup::State s, std::vector<Drawn>& out,
                    std::vector<WatchedGroup>* groups) {
    if (!o.activeInHierarchy()) return;
    s = CanvasGroup::Apply(o, s);
    for (auto& c : o.components()) {
        if (auto* g = ComponentKind::Cast<Graphic>(c.get()); g && g->enabled()) out.push_back({g, canvas, s});
        else if (auto* group = groups ? ComponentKind::Cast<CanvasGroup>(c.get()) : nullptr; group && group->enabled())
            groups->push_back({group, group->blocksRaycasts, group->ignoreParentGroups});
    }
    for (Transform* child : o.transform.children()) Walk(child->object(), canvas, s, out, groups);
}

void UiSystem::Collect(std::vector<Drawn>& out) const {
    out.clear();
    for (Canvas* canvas : Canvases())
        Walk(canvas->gameObject(), canvas, CanvasGroup::StateFor(canvas->gameObject()), out, nullptr);
}

namespace {
// What a hit test reads of a graphic that takes hits, as one value: where it stands and how big it is.
uint64_t PlaneOf(Graphic& g, Rect& rect) {
    RectTransform* rt = g.rectTransform();
    rect = rt ? rt->rect() : Rect{};
    return g.transform().PlaneRevision();
}
}  // namespace

void UiSystem::TakeHitScene() {
    hit_.changes = changes_;
    hit_.layoutChanges = layoutChanges_;
    hit_.screenSize = screenSize;
    hit_.drawn.clear();
    hit_.graphics.clear();
    hit_.groups.clear();
    hit_.canvases.clear();
    for (Canvas* canvas : Canvases()) {
        hit_.canvases.push_back({canvas, canvas->sortingOrder, canvas->referenceResolution, canvas->matchWidthOrHeight});
        // The groups above the canvas count as well.
        for (Transform* t = canvas->transform().parent(); t; t = t->parent())
            for (auto& c : t->object().components())
                if (auto* group = ComponentKind::Cast<CanvasGroup>(c.get()); group && group->enabled())
                    hit_.groups.push_back({group, group->blocksRaycasts, group->ignoreParentGroups});
        Walk(canvas->gameObject(), canvas, CanvasGroup::StateFor(canvas->gameObject()), hit_.drawn, &hit_.groups);
    }
    for (const Drawn& d : hit_.drawn) {
        Watched w{d.graphic, d.graphic->raycastTarget, 0, {}};
        // Only graphics that take hits get a plane and rectangle. For the others the flag alone is
        // watched, as moving them cannot change a hit.
        if (w.raycastTarget) w.plane = PlaneOf(*d.graphic, w.rect);
        hit_.graphics.push_back(w);
    }
}

bool UiSystem::HitSceneHolds() const {
    // This comparison has to come first: when something has gone, the pointers followed by the
    // loops below may no longer be valid.
    if (hit_.changes != changes_ || !(hit_.screenSize == screenSize)) return false;
    for (const WatchedCanvas& c : hit_.canvases)
        if (c.canvas->sortingOrder != c.sortingOrder || !(c.canvas->referenceResolution == c.referenceResolution) ||
            c.canvas->matchWidthOrHeight != c.matchWidthOrHeight)
            return false;
    for (const WatchedGroup& g : hit_.groups)
        if (g.group->blocksRaycasts != g.blocksRaycasts || g.group->ignoreParentGroups != g.ignoreParentGroups)
            return false;
    // Rectangles change only by a change layout hears of.
    const bool sameRects = hit_.layoutChanges == layoutChanges_;
    for (size_t i = 0; i < hit_.graphics.size(); ++i) {
        const Watched& w = hit_.graphics[i];
        if (w.graphic->raycastTarget != w.raycastTarget) return false;
        if (!w.raycastTarget) continue;
        if (w.graphic->transform().PlaneRevision() != w.plane) return false;
        if (sameRects) continue;
        RectTransform* rt = w.graphic->rectTransform();
        if (!((rt ? rt->rect() : Rect{}) == w.rect)) return false;
    }
    return true;
}

// The counters in an unused snapshot start at UINT64_MAX and changes_ at 0, so the first call
// takes a snapshot and returns 1. Later calls return the same number until a check fails.
uint64_t UiSystem::HitRevision() {
    if (!HitSceneHolds()) {
        TakeHitScene();
        ++hitRevision_;
    }
    // The rectangles were found unchanged.
    hit_.layoutChanges = layoutChanges_;
    return hitRevision_;
}

// Walks the drawing order backwards, so what is drawn last is found first. The point is converted
// for each graphic's own canvas, and a graphic without a RectTransform is never hit.
void UiSystem::Raycast(Vec2 screen, std::vector<Graphic*>& out) {
    out.clear();
    HitRevision();
    for (auto it = hit_.drawn.rbegin(); it != hit_.drawn.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->group.blocksRaycasts) continue;
        RectTransform* rt = it->graphic->rectTransform();
        if (rt && uigeom::QuadContains(rt->CanvasCorners(), it->canvas->ScreenToCanvas(screen)))
            out.push_back(it->graphic);
    }
}

void UiSystem::LayoutChanged(Object& element) {
    // Kept as a reference rather than a pointer, because the object may be gone by the next
    // Layout; repeats are removed there.
    relayout_.emplace_back(&element);
    ++layoutChanges_;
}

namespace {
// The canvas an element is laid out by: the top-most one above it (or on it).
Canvas* RootCanvasOf(Object& o) {
    Canvas* found = nullptr;
    // Does not stop at the first canvas found: the last one met on the way up is the top-most.
    for (Transform* t = &o.transform; t; t = t->parent())
        if (auto* c = t->object().GetComponent<Canvas>()) found = c;
    return found;
}
}  // namespace

void UiSystem::Layout() {
    const std::vector<Canvas*> roots = Canvases();
    // Comes before the early return, so the canvases are fitted to the screen even when no element
    // was reported.
    for (Canvas* c : roots) c->FitScreen();
    if (relayout_.empty()) return;
    relayoutNow_.clear();
    for (const ObjRef& r : relayout_)
        if (Object* o = r.get(); o && o->activeInHierarchy()) relayoutNow_.push_back(o);
    // Emptied before any element is laid out, so a change reported during the loop below waits for
    // the next Layout.
    relayout_.clear();
    // Each subtree once: the order does not matter, as each element is laid out in its parent's rectangle
    // as it stands.
    std::sort(relayoutNow_.begin(), relayoutNow_.end());
    relayoutNow_.erase(std::unique(relayoutNow_.begin(), relayoutNow_.end()), relayoutNow_.end());
    auto listed = [this](Object* o) { return std::binary_search(relayoutNow_.begin(), relayoutNow_.end(), o); };
    for (Object* o : relayoutNow_) {
        bool below = false;
        // An element with a listed ancestor is skipped, as the ancestor's layout covers it: with a
        // panel and its button both listed, only the panel is laid out.
        for (Transform* t = o->transform.parent(); t && !below; t = t->parent()) below = listed(&t->object());
        if (below) continue;
        Canvas* root = RootCanvasOf(*o);
        if (root && std::find(roots.begin(), roots.end(), root) != roots.end()) Canvas::LayOutFrom(*o);
    }
}

void UiSystem::BeginFrame() {
    // Layout goes first so that the hover test sees this frame's rectangles.
    Layout();
    events_->Refresh();
}

}  // namespace engine
