/*
 * Holds the displayed language in the engine's context, so its readers share one value; PickText
 * chooses between two strings by it.
 */
#include "panelkit/LanguageState.h"

#include "engine/Engine.h"

LanguageState::LanguageState(engine::Engine& engine) {
    if (engine.locale && engine.locale->IsChinese()) mLanguage = engine::Language::Chinese;
}

LanguageState& LanguageState::Of(engine::Engine& engine) { return engine.Context<LanguageState>(); }

std::string PickText(engine::Engine& engine, std::string_view chinese, std::string_view english) {
    return std::string(LanguageState::Of(engine).mLanguage == engine::Language::Chinese ? chinese : english);
}
