/*
 * Finds a panel's text by its path and writes the wording that PickText chooses.
 */
#include "ui/PanelText.h"

#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/framework/LanguageState.h"

void PanelText::Set(engine::Object& root, std::string_view path, std::string_view chinese,
                    std::string_view english) {
    engine::Transform* t = root.transform.Find(path);
    // A missing element and one without a text component both give null, so one check covers both.
    auto* text = t ? t->object().GetComponent<engine::Text>() : nullptr;
    if (!text) {
        engine::LogWarning("UI: " + root.name + " has no text at \"" + std::string(path) + "\"");
        return;
    }
    text->text = PickText(root.engine(), chinese, english);
}
