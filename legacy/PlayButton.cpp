/*
 * Turns a press released over this object into a message, finding out by walking up the parents
 * from whatever lies under the pointer.
 */
#include "legacy/PlayButton.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "legacy/SoundManager.h"

ENGINE_REGISTER_COMPONENT(PlayButton)

void PlayButton::Fields(engine::FieldVisitor& v) { v("MainUI", MainUI); }

// Taking the press is what makes the release come here.
void PlayButton::OnPointerDown(engine::PointerEventData&) {}

void PlayButton::OnPointerUp(engine::PointerEventData& e) {
    // A release over a child, such as a label, counts too; elsewhere the walk runs out of parents
    // and nothing is sent.
    for (engine::Object* o = e.pointerEnter.get(); o;
         o = o->transform.parent() ? &o->transform.parent()->object() : nullptr)
        if (o == &gameObject()) {
            SoundManager::Play(engine(), SoundManager::kPress);
            if (MainUI) MainUI->SendMessage("PlayClick");
            return;
        }
}
