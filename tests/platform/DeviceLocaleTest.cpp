/*
 * Checks which Language comes out of two inputs: an ordered list of preferred language tags, and
 * locale variables read through a lookup function. The tests walk tables of inputs and expected
 * results. The variables come from a map, so the process environment need not be changed.
 */
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "platform/DeviceLocale.h"

using engine::Language;

namespace {

TEST(DeviceLocale, ChineseOnlyWhenTheFirstPreferredLanguageIsChinese) {
    struct Case {
        std::vector<std::string> languages;
        Language expected;
    };
    // The first tag alone decides, and its language part must be exactly zh in either letter case,
    // so zu and zha give English. So does an empty list.
    const Case cases[] = {
        {{}, Language::English},           {{"zh"}, Language::Chinese},
        {{"zh_CN"}, Language::Chinese},    {{"ZH-Hant", "en"}, Language::Chinese},
        {{"en", "zh"}, Language::English}, {{"zu"}, Language::English},
        {{"zha"}, Language::English},      {{"z"}, Language::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceLocale::FromLanguages(c.languages), c.expected)
            << ::testing::PrintToString(c.languages);
}

TEST(DeviceLocale, TheLocaleVariablesDecideInTheOrderADesktopProgramReadsThem) {
    struct Case {
        std::map<std::string, std::string> env;
        Language expected;
    };
    // An empty LC_ALL counts as unset and leaves the choice to LC_MESSAGES. LANGUAGE overrides the
    // locale by its first non-empty entry, so :en:zh gives English under a Chinese LC_ALL.
    const Case cases[] = {
        {{{"LANG", "zh_CN.UTF-8"}}, Language::Chinese},
        {{{"LANG", "de_DE.UTF-8"}}, Language::English},
        {{{"LANG", "C.UTF-8"}}, Language::English},
        {{{"LC_ALL", "zh_TW.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::Chinese},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, Language::English},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "zh_CN.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, Language::Chinese},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "zh_CN:en"}}, Language::Chinese},
        {{{"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", "en_GB:zh"}}, Language::English},
        {{{"LC_ALL", "zh_CN.UTF-8"}, {"LANGUAGE", ":en:zh"}}, Language::English},
        {{{"LANG", "C"}, {"LANGUAGE", "zh_CN"}}, Language::English},  // C names no language: LANGUAGE is not read
        {{{"LC_ALL", "POSIX"}, {"LANG", "zh_CN.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "zh"}}, Language::Chinese},
        {{{"LANG", "zh"}}, Language::Chinese},
        {{{"LANG", "zh@pinyin"}}, Language::Chinese},
    };
    for (const Case& c : cases) {
        // Null stands for an unset variable, as with getenv, which keeps it apart from one set to
        // an empty text.
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DeviceLocale::Detect(env), c.expected) << ::testing::PrintToString(c.env);
    }
    // With nothing set there is no value at all, which a caller can tell from English.
    auto none = [](const char*) -> const char* { return nullptr; };
    EXPECT_FALSE(DeviceLocale::FromEnvironment(none).has_value());
}

}  // namespace
