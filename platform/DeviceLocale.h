#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Locale.h"
#include "engine/PrefsLocation.h"

// The device language, from the locale variables as a desktop program reads them, else from SDL's
// list of the user's preferred locales.
class DeviceLocale {
  public:
    // Chinese when the first preferred language is Chinese ("zh", "zh_CN", "zh-Hant" ...), English
    // otherwise, and English when the system names none.
    static engine::Language Detect(const engine::EnvLookup& env = std::getenv);
    // The same rule on a list of language codes, most preferred first.
    static engine::Language FromLanguages(const std::vector<std::string>& languages);
    // The preferred languages the environment names, the way gettext reads it: the locale is the first
    // set of LC_ALL, LC_MESSAGES and LANG; LANGUAGE's entries come before it unless that locale is C or
    // POSIX (which name no language: an empty list); LANGUAGE alone counts too. Unset when none of the
    // four is set.
    static std::optional<std::vector<std::string>> FromEnvironment(const engine::EnvLookup& env);
};
