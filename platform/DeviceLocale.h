#pragma once
#include <string>
#include <vector>

#include "engine/Locale.h"

// The device language, from SDL's list of the user's preferred locales.
class DeviceLocale {
  public:
    // Chinese when the first preferred language is Chinese ("zh", "zh_CN", "zh-Hant" ...), English
    // otherwise, and English when the system names none (SDL names none for LANG=C.UTF-8).
    static engine::Language Detect();
    // The same rule on a list of language codes, most preferred first.
    static engine::Language FromLanguages(const std::vector<std::string>& languages);
};
