/*
 * Sends pointer clicks and clicks from code down one path; a button that isn't interactable
 * returns false and invokes nothing.
 */
#include "engine/ui/Button.h"

#include "engine/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button)

void Button::OnPointerClick(PointerEventData&) { Click(); }

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine
