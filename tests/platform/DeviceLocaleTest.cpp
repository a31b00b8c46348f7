/*
 * Checks how a list of preferred languages, or the locale variables of the process, comes down to
 * English or Chinese. The first test hands lists straight to FromLanguages; the second changes the
 * environment and asks Detect.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/DeviceLocale.h"

using engine::Language;

namespace {

TEST(DeviceLocale, ChineseOnlyWhenTheFirstPreferredLanguageIsChinese) {
    struct Case {
        std::vector<std::string> languages;
        Language expected;
    };
    // Only the first entry decides. Case is ignored and a region or script may follow "zh", but
    // "zha" shows that matching the first two letters is not enough.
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

// SDL reads the locale variables on every call, so the system's own answer can be checked here.
TEST(DeviceLocale, DetectsTheSystemLanguage) {
    // Cleared so that LANG alone decides; a value inherited from the shell could otherwise change
    // the answers.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(DeviceLocale::Detect(), Language::English);
    setenv("LANG", "zh_CN.UTF-8", 1);
    EXPECT_EQ(DeviceLocale::Detect(), Language::Chinese);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(DeviceLocale::Detect(), Language::English);
}

}  // namespace
