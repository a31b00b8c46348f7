/*
 * Picks Chinese or English from the user's preferred languages. Detect asks the environment
 * variables first and SDL only when those hold nothing, then lets the first entry of the list
 * decide.
 */
#include "platform/DeviceLocale.h"

#include <SDL.h>

#include <cctype>

namespace {

std::string Var(const engine::EnvLookup& env, const char* name) {
    const char* v = env(name);
    return v ? v : "";
}

// "C", "POSIX", "C.UTF-8": the program's untranslated texts, no language.
bool NamesNoLanguage(const std::string& locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.starts_with("C@");
}

}  // namespace

engine::Language DeviceLocale::FromLanguages(const std::vector<std::string>& languages) {
    if (languages.empty()) return engine::Language::English;
    const std::string& first = languages.front();
    // The code must end after two letters or go on with a separator, so "zh_CN" and "ZH" pass and
    // "zha" does not.
    bool chinese = first.size() >= 2 && std::tolower(static_cast<unsigned char>(first[0])) == 'z' &&
                   std::tolower(static_cast<unsigned char>(first[1])) == 'h' &&
                   (first.size() == 2 || first[2] == '_' || first[2] == '-' || first[2] == '.' || first[2] == '@');
    return chinese ? engine::Language::Chinese : engine::Language::English;
}

std::optional<std::vector<std::string>> DeviceLocale::FromEnvironment(const engine::EnvLookup& env) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = Var(env, name); !locale.empty()) break;
    std::string fallbacks = Var(env, "LANGUAGE");
    if (locale.empty() && fallbacks.empty()) return std::nullopt;
    std::vector<std::string> languages;
    // An empty list is an answer and differs from no value: Detect then settles on English without
    // asking SDL.
    if (!locale.empty() && NamesNoLanguage(locale)) return languages;
    // Empty entries are dropped, and the locale comes last: LANGUAGE "de::zh" with LANG "en_US"
    // gives de, zh, en_US.
    for (size_t at = 0; at <= fallbacks.size();) {
        size_t end = fallbacks.find(':', at);
        if (end == std::string::npos) end = fallbacks.size();
        if (end > at) languages.push_back(fallbacks.substr(at, end - at));
        at = end + 1;
    }
    if (!locale.empty()) languages.push_back(locale);
    return languages;
}

engine::Language DeviceLocale::Detect(const engine::EnvLookup& env) {
    if (auto languages = FromEnvironment(env)) return FromLanguages(*languages);
    std::vector<std::string> languages;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, and one SDL_free releases all of
        // it.
        for (SDL_Locale* l = list; l->language; ++l) languages.emplace_back(l->language);
        SDL_free(list);
    }
    return FromLanguages(languages);
}
