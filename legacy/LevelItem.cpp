/*
 * Numbers a level button and reveals its unlocked part, in two separate calls that LevelManager
 * makes for each open level.
 */
#include "legacy/LevelItem.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(LevelItem)

void LevelItem::Fields(engine::FieldVisitor& v) { v("unlock", unlock)("id", id); }

void LevelItem::InitItem(int index) {
    id = index;
    if (!unlock || unlock->transform.children().empty()) return;
    // Indices count from 0 and labels from 1, so index 4 reads "5".
    if (auto* text = unlock->transform.children()[0]->object().GetComponent<engine::Text>())
        text->text = std::to_string(index + 1);
}

void LevelItem::SetUnlock() {
    if (unlock) unlock->SetActive(true);
}
