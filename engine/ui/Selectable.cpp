/*
 * Tracks which pointers hover over or press an element and derives the tint of its target graphic
 * from that and its interactable state.
 */
#include "engine/ui/Selectable.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Fields(FieldVisitor& v) {
    v("interactable", interactable)("targetGraphic", targetGraphic)("normalColor", normalColor)(
        "highlightedColor", highlightedColor)("pressedColor", pressedColor)("disabledColor", disabledColor);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = CompRef<Graphic>(gameObject().GetComponent<Graphic>());
    RefreshTint();
}

// Interactability can change without a pointer event, so the tint is worked out anew at each
// Update.
void Selectable::Update() { RefreshTint(); }

void Selectable::OnDisable() {
    hovering_.clear();
    pressing_.clear();
    if (Graphic* g = targetGraphic.get()) g->tint = normalColor;
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::StateFor(gameObject()).interactable;
}

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    // The disabled state wins over press and hover; a press whose pointer has moved off shows
    // highlightedColor.
    if (!IsInteractable()) g->tint = disabledColor;
    else if (pressed() && hovered()) g->tint = pressedColor;
    else if (hovered() || pressed()) g->tint = highlightedColor;
    else g->tint = normalColor;
}

void Selectable::OnPointerEnter(PointerEventData& e) {
    hovering_.insert(e.pointerId);
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData& e) {
    hovering_.erase(e.pointerId);
    RefreshTint();
}

void Selectable::OnPointerDown(PointerEventData& e) {
    // A press on a non-interactable element is not recorded, but release erases unconditionally,
    // so a press begun before it was switched off still ends.
    if (IsInteractable()) pressing_.insert(e.pointerId);
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    pressing_.erase(e.pointerId);
    RefreshTint();
}

}  // namespace engine
