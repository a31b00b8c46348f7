#pragma once
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Locale.h"

// Picks the interface language from the device language when the game starts and re-applies it to
// every language component after each scene load. One lives for the whole run; another one that
// wakes later removes itself.
class LanguageManager : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(LanguageManager)

    engine::Language initLanguage = engine::Language::English;  // kept from the editor; not read

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

    // Applies the current language to every language text and image component, inactive ones too.
    void ChangLanguge();

private:
    bool live_ = false;
};

ENGINE_ENUM_NAMES(engine::Language, "English", "Chinese");
