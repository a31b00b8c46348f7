/*
 * Turns anchors, pivot, size and anchored position into a rectangle and a local position, and
 * takes a directly moved transform back as a new anchored position. ApplyLayout calls Sync first,
 * which compares the transform with what was last written, and then writes if the reference point
 * or the parent has changed. The written fields are the record both directions share. Changes of
 * pivot, size, anchors or parent go through RectChanged, which reports the object for layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform)

void RectTransform::Fields(FieldVisitor& v) {
    v("anchorMin", anchorMin_)("anchorMax", anchorMax_)("pivot", pivot_)("anchoredPosition", anchoredPosition_)(
        "sizeDelta", sizeDelta_);
}

void RectTransform::Awake() { ApplyLayout(); }

// Coming back into an active tree: whatever changed above it meanwhile was not laid out below it.
void RectTransform::OnEnable() { RectChanged(); }

void RectTransform::OnTransformParentChanged() { RectChanged(); }

void RectTransform::RectChanged() { engine().ui().LayoutChanged(gameObject()); }

void RectTransform::SetPivot(Vec2 p) {
    if (p == pivot_) return;
    pivot_ = p;
    RectChanged();
}

void RectTransform::SetSizeDelta(Vec2 s) {
    if (s == sizeDelta_) return;
    sizeDelta_ = s;
    RectChanged();
}

// Looks at the direct parent alone: below a plain object without a rect transform the result is
// null, and the size is then just sizeDelta.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->object().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    // Overwritten on the way up, so with nested canvases the outermost one is returned.
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->object().GetComponent<Canvas>()) found = c;
    return found;
}

// Climbs through the parents' sizes. In a parent 200 wide, anchors at 0 and 1 with a sizeDelta of
// -20 give 180; anchors that meet give sizeDelta itself.
Vec2 RectTransform::size() const {
    RectTransform* p = parentRect();
    Vec2 ps = p ? p->size() : Vec2{};
    return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Vec2 RectTransform::SizeIn(const Rect* parent) const {
    Vec2 ps = parent ? Vec2{parent->width, parent->height} : Vec2{};
    return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    // The pivot is the origin: a width of 100 with pivot 0.5 runs from -50 to 50.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::RectIn(const Rect* parent) const {
    Vec2 s = SizeIn(parent);
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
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
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    // A parent starting at -100 and 200 wide, with anchors at 0.25 and 0.75 and pivot 0, gives a
    // share of 0.25 and so x = -50.
    return {parent->x + parent->width * ax, parent->y + parent->height * ay};
}

void RectTransform::Sync() const {
    // Until a first write the anchored position is what counts, and the transform's own values are
    // not taken for a move.
    if (!written_) return;
    Vec3 lp = transform().localPosition;
    if (lp.x == writtenLocal_.x && lp.y == writtenLocal_.y) return;
    // Moved directly: under the same parent the move is relative to the old reference point; after a
    // change of parent the transform already holds the position to keep.
    Vec2 ref = writtenParent_ == transform().parent() ? writtenReference_ : AnchorReference();
    // With the reference at 10 and an anchored 5 the transform held 15; moved directly to 22, it
    // gives an anchored position of 12.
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
    // Must precede the write below, which would otherwise overwrite a direct move.
    Sync();
    Vec2 ref = AnchorReference(parent);
    // Written at this very reference before, or moved directly and just taken back: the transform holds
    // the position already, and writing it again could only round it.
    if (written_ && ref == writtenReference_ && writtenParent_ == transform().parent()) return;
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
    // Forces the write: the reference point is usually unchanged, and ApplyLayout would then
    // return early with the old position still in the transform.
    written_ = false;
    ApplyLayout();
}

void RectTransform::SetSize(Vec2 s) {
    RectTransform* p = parentRect();
    Vec2 ps = p ? p->size() : Vec2{};
    // The inverse of size(): to be 150 wide in a parent of 200 with anchors at 0 and 1, sizeDelta
    // becomes -50.
    SetSizeDelta({s.x - ps.x * (anchorMax_.x - anchorMin_.x), s.y - ps.y * (anchorMax_.y - anchorMin_.y)});
}

Vec2 RectTransform::offsetMin() const {
    Vec2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Read before the size changes, so that this edge stays put. With edges at -50 and 50 and
    // pivot 0.5, a new minimum of -30 gives size 80 and position 10, and the maximum is still 50.
    Vec2 max = offsetMax();
    SetSizeDelta({max.x - v.x, max.y - v.y});
    SetAnchoredPosition({v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 min = offsetMin();
    SetSizeDelta({v.x - min.x, v.y - min.y});
    SetAnchoredPosition({min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Done with the old anchors, because after a change of parent Sync computes the reference
    // point from the current ones.
    Sync();
    if (min != anchorMin_ || max != anchorMax_) {
        anchorMin_ = min;
        anchorMax_ = max;
        RectChanged();
    }
    // Places this element at once; the elements below it wait for the layout requested above.
    ApplyLayout();
}

std::array<Vec2, 4> RectTransform::CanvasCorners(const Rect& r) const {
    std::array<Vec2, 4> local = {Vec2{r.x, r.y}, Vec2{r.x, r.yMax()}, Vec2{r.xMax(), r.yMax()}, Vec2{r.xMax(), r.y}};
    Canvas* c = canvas();
    std::array<Vec2, 4> out;
    for (size_t i = 0; i < 4; ++i) {
        // Each corner goes through world space, so rotation and scale between the element and the
        // canvas are included and the result may be a tilted quad. Without a canvas the corners
        // stay in world units.
        Vec3 world = transform().TransformPoint(local[i]);
        out[i] = c ? c->transform().InverseTransformPoint(world).xy() : world.xy();
    }
    return out;
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const { return CanvasCorners(rect()); }

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
    Canvas* c = canvas();
    // The output is left untouched here, so callers must check the result before using it.
    if (!c) return false;
    Vec3 world = c->transform().TransformPoint(c->ScreenToCanvas(screen));
    local = transform().InverseTransformPoint(world).xy();
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Canvas* c = canvas();
    // Tested as a quad in canvas units, which also holds for a rotated element.
    return c && uigeom::QuadContains(CanvasCorners(), c->ScreenToCanvas(screen));
}

}  // namespace engine
