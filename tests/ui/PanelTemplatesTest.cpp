/*
 * Shows every panel named in kPanels in English and in Chinese and checks that its visible texts
 * are filled in. Cases() builds the pairs; the test body sets the language, loads a scene, shows
 * the panel by name, runs half a second and then walks the object tree under it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MenuWorld.h"
#include "engine/ui/Text.h"

namespace {

struct PanelCase {
    const char* panel;
    engine::Language language;
};

// Test name suffixes allow only letters, digits and underscores: WinPanel in Chinese gives
// WinPanelZh.
std::string Name(const testing::TestParamInfo<PanelCase>& info) {
    return std::string(info.param.panel) + (info.param.language == engine::Language::Chinese ? "Zh" : "En");
}

struct PanelTemplates : MenuWorld, testing::WithParamInterface<PanelCase> {};

// Each template carries every part its panel writes to: after its first frame no text it shows is
// left empty and nothing was missed.
TEST_P(PanelTemplates, EveryTextThePanelShowsIsWritten) {
    locale.language = GetParam().language;
    engine->LoadSceneNow(std::string(GetParam().panel) == "SelectPanel" ? "GameScene" : "Empty");
    BasePanel* p = UIManager::ShowPanel(*engine, GetParam().panel);
    ASSERT_NE(p, nullptr);
    RunFor(0.5);
    // Searching back from position 0 can match only at the start of the line, so a line that
    // merely contains UI: further on passes.
    for (const std::string& l : logs) EXPECT_NE(l.rfind("UI:", 0), 0u) << l;
    int texts = 0;
    // A std::function, because the walk calls itself for the children; an inactive object ends it
    // for its whole subtree.
    std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
        if (!o.activeInHierarchy()) return;
        if (auto* t = o.GetComponent<engine::Text>()) {
            ++texts;
            EXPECT_FALSE(t->text.empty()) << o.name;
        }
        for (engine::Transform* c : o.transform.children()) visit(c->object());
    };
    visit(p->gameObject());
    // Without this, a panel with no active text at all would pass unchecked.
    EXPECT_GT(texts, 0);
}

const char* const kPanels[] = {"SelectPanel", "WinPanel",  "LostPanel",  "PausePanel",  "LevelPanel", "MainPanel",
                               "ShopPanel",   "BrawnPanel", "SignPanel", "TurnPanel", "ExitPanel", "LogoutPanel", "SettingPanel"};

std::vector<PanelCase> Cases() {
    std::vector<PanelCase> cases;
    for (const char* p : kPanels)
        for (auto l : {engine::Language::English, engine::Language::Chinese}) cases.push_back({p, l});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Menus, PanelTemplates, testing::ValuesIn(Cases()), Name);

}  // namespace
