#pragma once
#include <set>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Base of the pressable elements: interactable flag (also gated by canvas groups) and the colour
// tint of the target graphic for the normal, hovered, pressed and disabled states.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    bool interactable = true;
    // Defaults to the graphic on the same object.
    CompRef<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.85f, 0.85f, 0.85f, 1};  // a hover shows on every button
    Color pressedColor{0.68f, 0.68f, 0.68f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    bool hovered() const { return !hovering_.empty(); }
    bool pressed() const { return !pressing_.empty(); }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void RefreshTint();

private:
    std::set<int> hovering_, pressing_;
};

}  // namespace engine
