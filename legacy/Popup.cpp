/*
 * Connects the OK button to the dialog's hide call; the listener is added once in Start, and a
 * popup without a button is left as it is.
 */
#include "legacy/Popup.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "legacy/DialogFlag.h"
#include "legacy/SoundManager.h"

ENGINE_REGISTER_COMPONENT(Popup)

void Popup::Fields(engine::FieldVisitor& v) { v("okBtn", okBtn); }

void Popup::Start() {
    if (okBtn) okBtn->onClick.AddListener([this] {
        SoundManager::Play(engine(), SoundManager::kPress);
        OkClick();
    });
}

void Popup::OkClick() { DialogFlag::Show(&gameObject(), false); }
