/*
 * Checks how a label gets its text in the current language and how that language is chosen.
 * LanguageWorld writes a small content folder, and Start builds an engine on it with a chosen
 * device language. LanguageManager copies that language into LanguageState and applies it to the
 * labels after a scene load, while LanguageTextComponent picks its own text when it is enabled.
 * MutilLangue is tested apart from these, as a lookup by key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "../TempDir.h"
#include "engine/Engine.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/MemoryPrefs.h"
#include "engine/ui/Text.h"
#include "panelkit/LanguageManager.h"
#include "panelkit/LanguageState.h"
#include "panelkit/LanguageTextComponent.h"
#include "panelkit/MutilLangue.h"

namespace {

// The inputs hold a real backslash followed by n, not a newline. A backslash before another letter
// is left alone, as in the fourth pair.
TEST(LanguageText, ABackslashNOrAStarBetweenTwoWordsMakesTwoLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"两行\\n文字", "两行\n文字"},
        {"two*lines", "two\nlines"},
        {"a\\nb*c", "a\nb\nc"},
        {"back\\slash n", "back\\slash n"},
        {"plain", "plain"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(LanguageTextComponent::LineBreaks(in), out) << in;
}

// A content folder of two small scenes, one with an inactive label in both languages.
struct LanguageWorld : testing::Test {
    TempDir dir;
    engine::Locale locale;
    engine::MemoryPrefs prefs;
    std::unique_ptr<engine::Engine> world;
    std::vector<std::string> logs;
    // Installs the new sink and keeps the old one in a single step. The sink writes to `logs`, so
    // `logs` has to be declared before it.
    engine::LogSink previous = engine::SetLogSink([this](std::string_view l) { logs.emplace_back(l); });

    LanguageWorld() {
        std::filesystem::create_directories(dir.path() / "scenes");
        std::filesystem::create_directories(dir.path() / "data");
        std::ofstream(dir.path() / "scenes/Plain.json") << R"({"objects": []})";
        // The label starts inactive, so it cannot pick its text by being enabled; the manager has
        // to reach it. The star in the Chinese text must come out as a line break.
        std::ofstream(dir.path() / "scenes/Labelled.json") << R"({"objects": [{"name": "Label", "active": false,
            "components": [{"type": "Text"}, {"type": "LanguageTextComponent", "ChineseText": "开始*游戏",
                            "EnglishText": "START"}]}]})";
        std::ofstream(dir.path() / "data/language.json") << R"({"langs": [
            {"key": "plant.a.name", "enLang": "Bloom", "chLang": "花"}]})";
    }
    ~LanguageWorld() override {
        // The engine goes first, while the sink and `logs` are still there to take whatever it
        // logs on the way out. The sink refers to this fixture, so it must not stay installed
        // after the test.
        world.reset();
        engine::SetLogSink(std::move(previous));
    }
    // Call before NewManager: it creates the engine and attaches the locale and the settings. Both
    // are members declared before `world`, so they outlive it.
    engine::Engine& Start(engine::Language device) {
        locale.language = device;
        world = std::make_unique<engine::Engine>(engine::Engine::Config{dir.path()});
        world->locale = &locale;
        world->prefs = &prefs;
        return *world;
    }
    LanguageManager* NewManager() { return world->CreateObject("LanguageManager")->AddComponent<LanguageManager>(); }
};

struct DeviceCase {
    engine::Language device;
    const char* label;
    const char* logged;
};

// GoogleTest finds this by its name and uses it to print the parameter.
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.logged; }

class LanguageChoice : public LanguageWorld, public testing::WithParamInterface<DeviceCase> {};

TEST_P(LanguageChoice, TheManagerFollowsTheDeviceAndReappliesAfterEverySceneLoadToInactiveTextsToo) {
    engine::Engine& e = Start(GetParam().device);
    // The manager, not the state's own start, sets the language.
    LanguageState::Of(e).mLanguage = GetParam().device == engine::Language::Chinese ? engine::Language::English
                                                                                 : engine::Language::Chinese;
    LanguageManager* first = NewManager();
    EXPECT_EQ(LanguageState::Of(e).mLanguage, GetParam().device);
    EXPECT_TRUE(LanguageState::Of(e).isLoad);
    LanguageManager* second = NewManager();
    // A second manager destroys its own object and leaves the first in charge.
    EXPECT_TRUE(second->gameObject().IsDestroyed());

    ASSERT_TRUE(e.LoadSceneNow("Labelled"));
    engine::Object* label = e.Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->activeInHierarchy());
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, GetParam().label);
    // Two managers were created and one scene loaded, yet the line appears once. The next load
    // adds exactly one more.
    EXPECT_EQ(std::count(logs.begin(), logs.end(), GetParam().logged), 1);
    ASSERT_TRUE(e.LoadSceneNow("Plain"));
    EXPECT_EQ(std::count(logs.begin(), logs.end(), GetParam().logged), 2);
    EXPECT_FALSE(first->gameObject().IsDestroyed());  // kept across both loads
}

INSTANTIATE_TEST_SUITE_P(, LanguageChoice,
                         testing::Values(DeviceCase{engine::Language::Chinese, "开始\n游戏", "language: Chinese"},
                                         DeviceCase{engine::Language::English, "START", "language: English"}));

TEST_F(LanguageWorld, ATextIsPickedEachTimeItIsEnabledAfterItsSubstitutions) {
    engine::Engine& e = Start(engine::Language::Chinese);
    LanguageState::Of(e).mLanguage = engine::Language::Chinese;
    engine::Object* o = e.CreateObject("Label");
    auto* text = o->AddComponent<engine::Text>();
    // Inactive while the component is added and filled, so that SetActive(true) is the first
    // enabling and sees the finished fields.
    o->SetActive(false);
    auto* lang = o->AddComponent<LanguageTextComponent>();
    lang->ChineseText = "旧名字";
    lang->EnglishText = "NAME";
    // The two arrays are paired by index: the Chinese text equals the second entry here, so it is
    // replaced by the second entry of TextArr2.
    lang->TextArr = {"别的", "旧名字"};
    lang->TextArr2 = {"无关", "新名字"};
    o->SetActive(true);
    EXPECT_EQ(text->text, "新名字");
    LanguageState::Of(e).mLanguage = engine::Language::English;
    // Changing the language does not rewrite the text by itself in this test; the label is
    // switched off and on to pick again. NAME matches no entry of TextArr and stays as it is.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(text->text, "NAME");
}

// Three sources in order: a stored setting wins over the table, the table over the bare key. An
// unknown key comes back unchanged, so a missing translation is still visible as text.
TEST_F(LanguageWorld, ATableTextComesFromTheStoredSettingsThenTheTableThenIsTheKey) {
    engine::Engine& e = Start(engine::Language::Chinese);
    EXPECT_EQ(MutilLangue::Text(e, "plant.a.name"), "花");  // before the home scene wrote it
    EXPECT_EQ(MutilLangue::Text(e, "plant.b.name"), "plant.b.name");
    prefs.SetString("plant.a.name", "Written");
    EXPECT_EQ(MutilLangue::Text(e, "plant.a.name"), "Written");
}

}  // namespace
