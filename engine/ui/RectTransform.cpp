#include "engine/ui/RectTransform.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform)

void RectTransform::Fields(FieldVisitor& v) {
    v("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)("anchoredPosition", anchoredPosition_)(
        "sizeDelta", sizeDelta);
}

void RectTransform::Awake() { ApplyLayout(); }

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->object().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->object().GetComponent<Canvas>()) found = c;
    return found;
}

Vec2 RectTransform::size() const {
    RectTransform* p = parentRect();
    Vec2 ps = p ? p->size() : Vec2{};
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vec2 RectTransform::SizeIn(const Rect* parent) const {
    Vec2 ps = parent ? Vec2{parent->width, parent->height} : Vec2{};
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::RectIn(const Rect* parent) const {
    Vec2 s = SizeIn(parent);
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    return AnchorReference(&pr);
}

Vec2 RectTransform::AnchorReference(const Rect* parent) const {
    if (!parent) return {};
    // The pivot's share between the two anchors, in the parent's rectangle.
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {parent->x + parent->width * ax, parent->y + parent->height * ay};
}

void RectTransform::Sync() const {
    if (!written_) return;
    Vec3 lp = transform().localPosition;
    if (lp.x == writtenLocal_.x && lp.y == writtenLocal_.y) return;
    // Moved directly: under the same parent the move is relative to the old reference point; after a
    // change of parent the transform already holds the position to keep.
    Vec2 ref = writtenParent_ == transform().parent() ? writtenReference_ : AnchorReference();
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
    writtenLocal_ = {lp.x, lp.y};
    writtenReference_ = ref;
    writtenParent_ = transform().parent();
}

void RectTransform::ApplyLayout() {
    RectTransform* p = parentRect();
    if (!p) return ApplyLayout(nullptr);
    Rect pr = p->rect();
    ApplyLayout(&pr);
}

void RectTransform::ApplyLayout(const Rect* parent) {
    Sync();
    Vec2 ref = AnchorReference(parent);
    Vec3& lp = transform().localPosition;
    lp.x = ref.x + anchoredPosition_.x;
    lp.y = ref.y + anchoredPosition_.y;
    written_ = true;
    writtenLocal_ = {lp.x, lp.y};
    writtenReference_ = ref;
    writtenParent_ = transform().parent();
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Sync();
    anchoredPosition_ = p;
    ApplyLayout();
}

void RectTransform::SetSize(Vec2 s) {
    RectTransform* p = parentRect();
    Vec2 ps = p ? p->size() : Vec2{};
    sizeDelta = {s.x - ps.x * (anchorMax.x - anchorMin.x), s.y - ps.y * (anchorMax.y - anchorMin.y)};
}

Vec2 RectTransform::offsetMin() const {
    Vec2 a = anchoredPosition();
    return {a.x - sizeDelta.x * pivot.x, a.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 a = anchoredPosition();
    return {a.x + sizeDelta.x * (1 - pivot.x), a.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 max = offsetMax();
    sizeDelta = {max.x - v.x, max.y - v.y};
    SetAnchoredPosition({v.x + sizeDelta.x * pivot.x, v.y + sizeDelta.y * pivot.y});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 min = offsetMin();
    sizeDelta = {v.x - min.x, v.y - min.y};
    SetAnchoredPosition({min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    anchorMin = min;
    anchorMax = max;
    ApplyLayout();
}

std::array<Vec2, 4> RectTransform::CanvasCorners(const Rect& r) const {
    std::array<Vec2, 4> local = {Vec2{r.x, r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()}, Vec2{r.xMax(), r.y}};
    Canvas* c = canvas();
    std::array<Vec2, 4> out;
    for (size_t i = 0; i < 4; ++i) {
        Vec3 world = transform().TransformPoint(local[i]);
        out[i] = c ? c->transform().InverseTransformPoint(world).xy() : world.xy();
    }
    return out;
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const { return CanvasCorners(rect()); }

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
    Canvas* c = canvas();
    if (!c) return false;
    Vec3 world = c->transform().TransformPoint(c->ScreenToCanvas(screen));
    local = transform().InverseTransformPoint(world).xy();
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Canvas* c = canvas();
    return c && uigeom::QuadContains(CanvasCorners(), c->ScreenToCanvas(screen));
}

}  // namespace engine
