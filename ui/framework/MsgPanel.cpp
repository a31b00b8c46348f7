/*
 * Keeps the text of a message in a field that is also visited by name, and logs each new one.
 */
#include "ui/framework/MsgPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"

ENGINE_REGISTER_COMPONENT(MsgPanel)

void MsgPanel::SetMessage(std::string text) {
    message = std::move(text);
    engine::Log("MsgPanel: " + message);
}

void MsgPanel::Fields(engine::FieldVisitor& v) { v("message", message); }
