#pragma once
#include "engine/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A bar showing a value between minValue and maxValue (0..1 by default). The fill shows it: a filled
// image's fill amount, otherwise the fill rectangle's anchors; the handle sits at the value. Pressing
// or dragging on the bar sets the value while interactable.
class Slider : public Selectable, public IDragHandler {
public:
    ENGINE_COMPONENT_TYPE(Slider)
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    CompRef<RectTransform> fillRect;
    CompRef<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    UiEvent<float> onValueChanged;

    void Fields(FieldVisitor& v) override;
    void Awake() override;

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); listeners run when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    float Constrain(float v) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);

    float value_ = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Slider::Direction, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom");
