/*
 * Handles the pause dialog's way back to the battle and leaves other messages to GoldDialog.
 * Continue runs only if Leave agrees.
 */
#include "legacy/Pause.h"

#include "engine/ComponentRegistry.h"
#include "legacy/GameManager.h"

ENGINE_REGISTER_COMPONENT(Pause)

void Pause::ContinueClick() {
    if (!Leave()) return;
    if (GameManager* manager = GameManager::instance(engine())) manager->Continue();
}

void Pause::OnMessage(std::string_view name, int arg) {
    if (name == "ContinueClick") ContinueClick();
    else GoldDialog::OnMessage(name, arg);
}
