/*
 * Fits an interface to the screen and places its rectangles from the root down. Sizes and point
 * conversions derive from scaleFactor, worked out from the current screenSize on each call, so no
 * scale is stored. Awake lays out once; after a screen change the rectangles follow only when
 * FitScreen or Layout runs again.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas)

void Canvas::Fields(FieldVisitor& v) {
    v("referenceResolution", referenceResolution)("matchWidthOrHeight", matchWidthOrHeight)("sortingOrder",
                                                                                             sortingOrder);
}

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    Layout();
}

void Canvas::OnEnable() { engine().ui().Register(this); }

void Canvas::OnDisable() { engine().ui().Unregister(this); }

float Canvas::scaleFactor() const {
    Vec2 screen = engine().ui().screenSize;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending in log space gives a geometric mean: a 2560x720 screen against 1280x720 has w = 1
    // and h = 0, so a match of 0.5 yields 2^0.5, about 1.41, not 1.5.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(w + (h - w) * matchWidthOrHeight);
}

Vec2 Canvas::size() const {
    Vec2 screen = engine().ui().screenSize;
    float s = scaleFactor();
    return {screen.x / s, screen.y / s};
}

// Screen y runs down from the top left: at scale 1 on 1280x720, pixel (0, 0) becomes (-640, 360).
Vec2 Canvas::ScreenToCanvas(Vec2 p) const {
    Vec2 screen = engine().ui().screenSize;
    float s = scaleFactor();
    return {(p.x - screen.x / 2) / s, (screen.y / 2 - p.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
    Vec2 screen = engine().ui().screenSize;
    float s = scaleFactor();
    return {screen.x / 2 + p.x * s, screen.y / 2 - p.y * s};
}

RectTransform* Canvas::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

void Canvas::Layout() {
    if (!rectTransform()) return;
    // Comes first, because the children are measured against the root's new size.
    FitScreen();
    LayOutFrom(gameObject());
}

void Canvas::FitScreen() {
    RectTransform* root = rectTransform();
    if (!root) return;
    const Vec2 kCentre{0.5f, 0.5f};
    root->SetAnchors(kCentre, kCentre);
    root->SetPivot(kCentre);
    root->SetSizeDelta(size());
    if (root->anchoredPosition() != Vec2{}) root->SetAnchoredPosition({});
}

// Unlike the elements below it, the starting element is not tested for being active.
void Canvas::LayOutFrom(Object& o) {
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return LayOut(o.transform, nullptr);
    RectTransform* parent = rt->parentRect();
    Rect parentRect = parent ? parent->rect() : Rect{};
    const Rect* within = parent ? &parentRect : nullptr;
    rt->ApplyLayout(within);
    Rect own = rt->RectIn(within);
    LayOut(o.transform, &own);
}

void Canvas::LayOut(Transform& t, const Rect* rect) {
    for (Transform* c : t.children()) {
        if (!c->object().activeInHierarchy()) continue;
        auto* rt = c->object().GetComponent<RectTransform>();
        if (!rt) {
            // An element without a rectangle breaks the chain: its children get null, not the
            // rectangle further up.
            LayOut(*c, nullptr);
            continue;
        }
        rt->ApplyLayout(rect);
        Rect own = rt->RectIn(rect);
        LayOut(*c, &own);
    }
}

}  // namespace engine
