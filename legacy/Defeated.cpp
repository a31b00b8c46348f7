/*
 * Routes the defeat dialog's "ContinueClick" message to the live GameManager once the dialog has
 * left, and hands other messages to GoldDialog.
 */
#include "legacy/Defeated.h"

#include "engine/ComponentRegistry.h"
#include "legacy/GameManager.h"

ENGINE_REGISTER_COMPONENT(Defeated)

void Defeated::ContinueClick() {
    if (!Leave()) return;
    if (GameManager* manager = GameManager::instance(engine())) manager->Continue();
}

void Defeated::OnMessage(std::string_view name, int arg) {
    if (name == "ContinueClick") ContinueClick();
    else GoldDialog::OnMessage(name, arg);
}
