/*
 * Sets the animator flag that slides a dialog, passing over null and destroyed objects.
 */
#include "legacy/DialogFlag.h"

#include "engine/Animator.h"
#include "engine/Object.h"

void DialogFlag::Show(engine::Object* dialog, bool shown) {
    if (!dialog || dialog->IsDestroyed()) return;
    if (auto* animator = dialog->GetComponent<engine::Animator>()) animator->SetBool(kShow, shown);
}
