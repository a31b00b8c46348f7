/*
 * Keeps one number within a range and two rectangles in step with it. A press or drag becomes a
 * fraction of the bar's length and goes through SetNormalizedValue into SetValue, so it is
 * constrained and reported like a call from code. Both setters redraw through UpdateVisuals, but
 * only SetValue tells the listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider)

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v("fillRect", fillRect)("handleRect", handleRect)("direction", direction)("minValue", minValue)(
        "maxValue", maxValue)("wholeNumbers", wholeNumbers)("value", value_);
}

// Fields visits the value unconstrained, so it is brought into range here before it is first
// shown; listeners are not called.
void Slider::Awake() {
    Selectable::Awake();
    value_ = Constrain(value_);
    UpdateVisuals();
}

// The limits may come in either order. NaN and both infinities become the lower limit, since a
// clamp would let NaN through.
float Slider::Constrain(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float c = Constrain(v);
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    // Value and visuals are already updated, so a listener that reads the slider sees the new
    // state.
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Constrain(v);
    UpdateVisuals();
}

// A reversed range works too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75. Equal limits
// give 0 instead of a division by zero.
float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    auto set = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.get()) {
        Image* img = fill->gameObject().GetComponent<Image>();
        if (img && img->imageType == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else {
            // Starting from the present anchors keeps those of the other axis. At n = 0.3 the fill
            // spans 0 to 0.3, or 0.7 to 1 when reversed.
            Vec2 min = fill->anchorMin(), max = fill->anchorMax();
            set(min, reverse ? 1 - n : 0);
            set(max, reverse ? 1 : n);
            fill->SetAnchors(min, max);
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 min = handle->anchorMin(), max = handle->anchorMax();
        set(min, reverse ? 1 - n : n);
        set(max, reverse ? 1 - n : n);
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    // The area the value spans: the handle's parent, else the fill's parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.get()) area = f->parentRect();
    if (!area) area = gameObject().GetComponent<RectTransform>();
    if (!area) return;
    Vec2 local;
    if (!area->ScreenPointToLocal(screen, local)) return;
    Rect r = area->rect();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    float len = horizontal ? r.width : r.height;
    if (len <= 0) return;
    // With r.x = -100 and a length of 200, local.x = 50 gives 0.75, which right to left turns into
    // 0.25.
    float n = std::clamp(horizontal ? (local.x - r.x) / len : (local.y - r.y) / len, 0.0f, 1.0f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace engine
