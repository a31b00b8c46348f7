#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {
class Text;
}

// A text element shown in the interface language. Written in a template with both texts; "\n" (a
// backslash and an n, as the table is typed) and "*" break the line.
class LanguageTextComponent : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(LanguageTextComponent)

    engine::CompRef<engine::Text> mText;  // default: the text on the same object
    std::string ChineseText;
    std::string EnglishText;
    // Parallel lists: a Chinese text equal to TextArr[i] is replaced by TextArr2[i].
    std::vector<std::string> TextArr;
    std::vector<std::string> TextArr2;

    // Each time it is enabled: the substitutions, then Apply.
    void OnEnable() override;
    // Sets the text element to the current language's text, its line breaks made.
    void Apply();
    // `text` with each backslash-n pair and then each "*" turned into a line break.
    static std::string LineBreaks(std::string text);

    void Fields(engine::FieldVisitor& v) override;
    // A text in each language, and a text element to show it on.
    void StateNeeds(engine::ComponentNeeds& needs) const override;

private:
    bool told_ = false;  // a missing text element is logged once
};
