#pragma once
#include <string>
#include <string_view>

#include "engine/Locale.h"

namespace engine {
class Engine;
}

// The language the interface shows, one per engine. It starts from the device language; the
// LanguageManager sets it when it wakes.
struct LanguageState {
    explicit LanguageState(engine::Engine& engine);
    static LanguageState& Of(engine::Engine& engine);

    engine::Language mLanguage = engine::Language::English;
    bool isLoad = false;  // a LanguageManager exists
};

// The first text when the interface shows Chinese, else the second.
std::string PickText(engine::Engine& engine, std::string_view chinese, std::string_view english);
