/*
 * Puts the string for the current language into a text element. Enabling first swaps the Chinese
 * string through the parallel lists, then Apply picks a language, converts the line breaks and
 * writes the result.
 */
#include "panelkit/LanguageTextComponent.h"

#include "engine/ComponentNeeds.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "panelkit/LanguageState.h"

ENGINE_REGISTER_COMPONENT(LanguageTextComponent)

namespace {

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contained the searched
    // string could not loop forever.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

void LanguageTextComponent::Fields(engine::FieldVisitor& v) {
    v("mText", mText)("ChineseText", ChineseText)("EnglishText", EnglishText)("TextArr", TextArr)("TextArr2",
                                                                                                   TextArr2);
}

std::string LanguageTextComponent::LineBreaks(std::string text) {
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "*", "\n");
    return text;
}

void LanguageTextComponent::StateNeeds(engine::ComponentNeeds& needs) const {
    needs.Named("ChineseText", ChineseText, "text", "a Chinese player reads a blank label");
    needs.Named("EnglishText", EnglishText, "text", "an English player reads a blank label");
    if (!mText) needs.Beside("Text", "it shows nothing");
}

void LanguageTextComponent::OnEnable() {
    // The shorter list sets the limit. The swap is stored in ChineseText and later pairs compare
    // against the new value: with A to B followed by B to C, A ends as C.
    for (size_t i = 0; i < TextArr.size() && i < TextArr2.size(); ++i)
        if (ChineseText == TextArr[i]) ChineseText = TextArr2[i];
    Apply();
}

void LanguageTextComponent::Apply() {
    if (!mText) mText = gameObject().GetComponent<engine::Text>();
    if (!mText) {
        // Apply runs again on every enable and language refresh, so told_ keeps the missing
        // element from being logged each time.
        if (!told_) engine::ComponentNeeds::LogOwnProblems(*this);
        told_ = true;
        return;
    }
    bool chinese = LanguageState::Of(engine()).mLanguage == engine::Language::Chinese;
    mText->text = LineBreaks(chinese ? ChineseText : EnglishText);
}
