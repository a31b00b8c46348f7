/*
 * Writes goldTotal to the player's stored gold when the count ends, and handles the "NextClick"
 * message itself while passing other messages to GoldDialog.
 */
#include "legacy/Victory.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "legacy/GameManager.h"
#include "profile/StoredKeys.h"

ENGINE_REGISTER_COMPONENT(Victory)

void Victory::Counted() {
    // Accepts() answers with this flag.
    hasClick = true;
    if (engine().prefs) StoredKeys::kPlayerGold.WriteInt(*engine().prefs, goldTotal);
}

void Victory::NextClick() {
    if (!Leave()) return;
    if (GameManager* manager = GameManager::instance(engine())) manager->Next();
}

void Victory::OnMessage(std::string_view name, int arg) {
    if (name == "NextClick") NextClick();
    else GoldDialog::OnMessage(name, arg);
}
