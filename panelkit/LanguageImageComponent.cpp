/*
 * Chooses between two sprites by the language in LanguageState each time the component is enabled,
 * and whenever Apply is called from outside. The image reference is looked up once and kept;
 * without an image nothing happens.
 */
#include "panelkit/LanguageImageComponent.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "panelkit/LanguageState.h"

ENGINE_REGISTER_COMPONENT(LanguageImageComponent)

void LanguageImageComponent::Fields(engine::FieldVisitor& v) {
    v("mImage", mImage)("ChineseSprite", ChineseSprite)("EnglishSprite", EnglishSprite);
}

void LanguageImageComponent::Apply() {
    if (!mImage) mImage = gameObject().GetComponent<engine::Image>();
    if (!mImage) return;
    bool chinese = LanguageState::Of(engine()).mLanguage == engine::Language::Chinese;
    mImage->sprite = chinese ? ChineseSprite : EnglishSprite;
}
