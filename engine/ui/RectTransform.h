#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;

// An axis-aligned rectangle in some object's local units.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// The layout of an interface element inside its parent's rectangle. Anchors are fractions of the
// parent's rectangle (min = max: a point; apart: the element stretches with the parent); the pivot is a
// fraction of the element's own rectangle and is where the object's transform sits.
// The transform stays the truth for rotation and scale; its local x, y are written from the anchored
// position, and a local position changed directly (a move tween, code) is taken back as the new anchored
// position when it is next read or laid out.
// Layout runs only below what changed: every change of an anchor, the pivot or the size, of the parent and
// every activation tells the interface (UiSystem::LayoutChanged), which lays out that element and what lies
// below it at the start of the next frame.
class RectTransform : public Component {
public:
    ENGINE_COMPONENT_TYPE(RectTransform)

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnTransformParentChanged() override;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    // Size minus the anchors' span of the parent (the plain size when the anchors meet).
    Vec2 sizeDelta() const { return sizeDelta_; }
    // Both take effect at the next layout.
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // The element's rectangle relative to its pivot, in its own local units.
    Rect rect() const;
    Vec2 size() const;
    // Sets sizeDelta so that the rectangle has this size with the current anchors.
    void SetSize(Vec2 size);
    // Edges relative to the anchors: lower left and upper right.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);

    RectTransform* parentRect() const;
    // The root canvas this element is drawn on, or null.
    Canvas* canvas() const;
    // Writes the layout into the transform (and takes back a direct local move first).
    void ApplyLayout();
    // The same, and rect(), for a walk down the tree that knows the parent's rectangle (null: the parent
    // has no rect transform), so that nothing climbs back up to find it.
    void ApplyLayout(const Rect* parentRect);
    Rect RectIn(const Rect* parentRect) const;
    // Corners (lower left, upper left, upper right, lower right) in the root canvas's local units.
    std::array<Vec2, 4> CanvasCorners() const;
    std::array<Vec2, 4> CanvasCorners(const Rect& local) const;
    // The screen point in this element's local units; false when there is no canvas.
    bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;

private:
    Vec2 AnchorReference() const;
    Vec2 AnchorReference(const Rect* parentRect) const;
    Vec2 SizeIn(const Rect* parentRect) const;
    void Sync() const;
    // The rectangle changed: this element and those below it need layout.
    void RectChanged();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};

    mutable Vec2 anchoredPosition_;
    mutable bool written_ = false;
    mutable Vec2 writtenLocal_;
    mutable Vec2 writtenReference_;
    mutable const void* writtenParent_ = nullptr;
};

}  // namespace engine
