/*
 * Wires the two buttons of the leave dialog at start, each playing the press sound before its
 * operation; both operations lower the dialog's flag.
 */
#include "legacy/ExitDialog.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "legacy/DialogFlag.h"
#include "legacy/SoundManager.h"

ENGINE_REGISTER_COMPONENT(ExitDialog)

void ExitDialog::Fields(engine::FieldVisitor& v) { v("okBtn", okBtn)("cancelBtn", cancelBtn); }

void ExitDialog::Start() {
    if (okBtn) okBtn->onClick.AddListener([this] {
        SoundManager::Play(engine(), SoundManager::kPress);
        OkClick();
    });
    if (cancelBtn) cancelBtn->onClick.AddListener([this] {
        SoundManager::Play(engine(), SoundManager::kPress);
        CancelClick();
    });
}

// LoadScene is called in the same step as the flag, without waiting for the slide.
void ExitDialog::OkClick() {
    DialogFlag::Show(&gameObject(), false);
    engine().LoadScene("Finish");
}

void ExitDialog::CancelClick() { DialogFlag::Show(&gameObject(), false); }
