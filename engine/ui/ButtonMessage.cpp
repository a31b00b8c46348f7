/*
 * Adds a listener in Awake to the Button on the same object, which must exist by then; otherwise
 * it warns and binds nothing.
 */
#include "engine/ui/ButtonMessage.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ButtonMessage)

void ButtonMessage::Fields(FieldVisitor& v) { v("target", target)("message", message)("arg", arg); }

void ButtonMessage::Awake() {
    auto* button = gameObject().GetComponent<Button>();
    if (!button) {
        LogWarning("ButtonMessage: " + gameObject().name + " has no button");
        return;
    }
    button->onClick.AddListener([this] {
        // Read at click time, so later changes to the fields apply.
        Object* to = target ? target.get() : &gameObject();
        if (to) to->SendMessage(message, arg);
    });
}

}  // namespace engine
