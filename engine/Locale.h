#pragma once

namespace engine {

enum class Language { English, Chinese };

// The device language; the window asks SDL, tests and the simulator set it.
class Locale {
public:
    explicit Locale(Language l = Language::English) : language(l) {}
    Language language;
    bool IsChinese() const { return language == Language::Chinese; }
};

}  // namespace engine
