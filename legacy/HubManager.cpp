/*
 * Puts a figure on the energy bar and sets its animator's trigger, with both public calls going
 * through Show. The value is written as given, so callers pass the figure to display, not the
 * change.
 */
#include "legacy/HubManager.h"

#include <string>

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(HubManager)

void HubManager::Fields(engine::FieldVisitor& v) { v("EnegyBar", EnegyBar)("ZombieBar", ZombieBar); }

void HubManager::UpdateEnegyBar(int value) { Show(value, "add"); }

void HubManager::SubEnegy(int value) { Show(value, "remove"); }

void HubManager::Show(int value, const char* trigger) {
    if (!EnegyBar) return;
    auto& children = EnegyBar->transform.children();
    if (!children.empty())
        if (auto* text = children.front()->object().GetComponentInChildren<engine::Text>(true))
            text->text = std::to_string(value);
    // The trigger is set even when no text was found.
    if (auto* animator = EnegyBar->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}
