/*
 * Turns the first entry of SDL's preferred locales into one of two engine languages.
 */
#include "platform/DeviceLocale.h"

#include <SDL.h>

#include <cctype>

engine::Language DeviceLocale::FromLanguages(const std::vector<std::string>& languages) {
    if (languages.empty()) return engine::Language::English;
    const std::string& first = languages.front();
    // The third character must be absent or a separator, so "ZH-tw" counts as Chinese while a
    // three-letter code such as "zha" does not.
    bool chinese = first.size() >= 2 && std::tolower(static_cast<unsigned char>(first[0])) == 'z' &&
                   std::tolower(static_cast<unsigned char>(first[1])) == 'h' &&
                   (first.size() == 2 || first[2] == '_' || first[2] == '-');
    return chinese ? engine::Language::Chinese : engine::Language::English;
}

engine::Language DeviceLocale::Detect() {
    std::vector<std::string> languages;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        for (SDL_Locale* l = list; l->language; ++l) languages.emplace_back(l->language);
        SDL_free(list);
    }
    return FromLanguages(languages);
}
