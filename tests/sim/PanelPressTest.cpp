/*
 * Checks which button presses a scenario action may make, and the words in which the others are
 * refused. The fixture writes a panel and a scene into the harness's content; the scene's
 * PressPanelStarter shows the panel, whose buttons log "pressed" and their object's name. A test
 * runs press actions against it, and Outcomes turns the event lines into one list of clicks and
 * refusals to compare. The component types must be registered, since the JSON names them.
 */
#include <gtest/gtest.h>

#include "SimHarness.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "panelkit/UIManager.h"

// A panel with one button of each kind a press meets: one that works, one switched off, one hidden,
// one under a cover, a list of entries, and an image that takes no press. Each click logs its name.
class PressTestPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(PressTestPanel)
    static constexpr const char* kPanelName = "PressTestPanel";
    engine::CompRef<engine::Button> okBtn, offBtn, hiddenBtn, coveredBtn;
    std::vector<engine::ObjRef> entries;
    engine::ObjRef picture;
    int count = 0;

    void Init() override {
        // The listeners capture the button pointer by value, so they stay valid after the loop
        // variable is gone. The four buttons must be bound by now, as they are used without a null
        // check.
        for (auto* b : {okBtn.get(), offBtn.get(), hiddenBtn.get(), coveredBtn.get()})
            b->onClick.AddListener([b] { engine::Log("pressed " + b->gameObject().name); });
        // An entry without a Button is skipped and logs nothing.
        for (auto& e : entries)
            if (auto* b = e->GetComponent<engine::Button>())
                b->onClick.AddListener([b] { engine::Log("pressed " + b->gameObject().name); });
    }
    // The names given here serve twice: the panel's JSON binds its objects by them, and the press
    // paths use them, as in "PressTestPanel/okBtn". `count` is there to be a field that is no
    // button, object or list.
    void Fields(engine::FieldVisitor& v) override {
        BasePanel::Fields(v);
        v("okBtn", okBtn)("offBtn", offBtn)("hiddenBtn", hiddenBtn)("coveredBtn", coveredBtn)(
            "entries", entries)("picture", picture)("count", count);
    }
};
ENGINE_REGISTER_COMPONENT(PressTestPanel)

// The scene's starter: shows the panel as a menu scene shows its first panel.
class PressPanelStarter : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(PressPanelStarter)
    void Start() override { UIManager::ShowPanel<PressTestPanel>(engine()); }
};
ENGINE_REGISTER_COMPONENT(PressPanelStarter)

namespace {

using nlohmann::json;

// An element 120 x 60 at (x, y) from the form's centre: an image, with a button unless `button` is false.
json Element(const std::string& name, int x, int y, bool button = true, json more = json::object()) {
    // The order matters: the tests reach the button as components[2], behind the RectTransform and
    // the Image.
    json components = {{{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {120, 60}}},
                       {{"type", "Image"}, {"raycastTarget", true}}};
    if (button) components.push_back({{"type", "Button"}});
    json o = {{"name", name}, {"components", components}};
    // update replaces whole top-level keys, so {"active", false} is added beside the name, while a
    // "components" key in `more` would replace the list built above.
    o.update(more);
    return o;
}

struct PanelPress : testing::Test {
    SimHarness h;
    // The form is 800 x 500 and the elements stand 200 or 150 apart from its centre, so boxes of
    // 120 x 60 do not overlap by accident. Cover alone shares a place with another element,
    // CoveredButton, and comes after it among the children, which puts it on top. Cover has no
    // button of its own but its image is a raycast target, so it stops the pointer.
    void SetUp() override {
        json off = Element("OffButton", -200, 0);
        off["components"][2]["interactable"] = false;
        json form = {
            {"name", "Form"},
            {"components", {{{"type", "RectTransform"}, {"sizeDelta", {800, 500}}}}},
            {"children",
             {Element("OkButton", -200, 150), off,
              Element("HiddenButton", -200, -150, true, {{"active", false}}),
              Element("CoveredButton", 200, 150), Element("Cover", 200, 150, false),
              Element("Entry0", 200, 0), Element("Entry1", 200, -150), Element("Picture", 0, 0, false)}}};
        // Anchors from 0 to 1 with no size delta stretch the panel over its parent. The
        // PressTestPanel component is the third one, index 2, which the popping-in test edits by
        // that number. Object references are paths from the panel's root, such as "Form/OkButton".
        h.content.WriteJson("UI/PressTestPanel.json", {{"name", "PressTestPanel"},
                                                       {"layer", "UI"},
                                                       {"components",
                                                        {{{"type", "RectTransform"},
                                                          {"anchorMin", {0, 0}},
                                                          {"anchorMax", {1, 1}},
                                                          {"sizeDelta", {0, 0}}},
                                                         {{"type", "Image"}, {"raycastTarget", true}},
                                                         {{"type", "PressTestPanel"},
                                                          {"formTransForm", "Form"},
                                                          {"okBtn", "Form/OkButton"},
                                                          {"offBtn", "Form/OffButton"},
                                                          {"hiddenBtn", "Form/HiddenButton"},
                                                          {"coveredBtn", "Form/CoveredButton"},
                                                          {"entries", {"Form/Entry0", "Form/Entry1"}},
                                                          {"picture", "Form/Picture"}}}},
                                                       {"children", {form}}});
        // The scene holds nothing but the starter, so the panel under test is the one panel its
        // start opens.
        h.content.WriteJson(
            "scenes/PressScene.json",
            {{"objects", {{{"name", "Starter"}, {"components", {{{"type", "PressPanelStarter"}}}}}}}});
    }
};

// What each press gave, in order: the click's log line, or the reason of its "refused" line.
std::vector<std::string> Outcomes(const std::vector<json>& lines) {
    // Lines are taken in the order they were written, which lets a test compare presses and
    // results one to one. The rfind from position 0 asks whether the text starts with "pressed ";
    // other log lines are left out.
    std::vector<std::string> out;
    for (auto& l : lines) {
        if (l["ev"] == "refused")
            out.push_back("refused " + l["action"].get<std::string>() + ": " +
                          l["reason"].get<std::string>());
        if (l["ev"] == "log" && l["text"].get<std::string>().rfind("pressed ", 0) == 0)
            out.push_back(l["text"]);
    }
    return out;
}

TEST_F(PanelPress, OnlyWhatAPointerWouldReachReacts) {
    // Each pair is a press path and what must come of it: either the click's log text or the bare
    // reason of the refusal. The "refused actions[i]" part is put in front below, so cases can be
    // added or moved without renumbering.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"PressTestPanel/okBtn", "pressed OkButton"},
        {"PressTestPanel/entries/1", "pressed Entry1"},
        {"PressTestPanel/offBtn", "\"PressTestPanel/offBtn\" is not interactable"},
        {"PressTestPanel/hiddenBtn", "\"PressTestPanel/hiddenBtn\" is not on screen"},
        {"PressTestPanel/coveredBtn", "\"PressTestPanel/coveredBtn\" is covered by \"Cover\""},
        {"PressTestPanel/picture", "\"PressTestPanel/picture\" takes no press"},
        {"PressTestPanel/entries/2", "\"PressTestPanel/entries\" has 2 entries, no entry 2"},
        {"PressTestPanel/entries",
         "\"PressTestPanel/entries\" is a list: name an entry, e.g. \"PressTestPanel/entries/0\""},
        {"PressTestPanel/okBtn/0", "\"PressTestPanel/okBtn\" is not a list"},
        {"PressTestPanel/entries/1/nothing", "\"PressTestPanel/entries\" entry 1 has no button or object \"nothing\""},
        {"PressTestPanel/count",
         "\"PressTestPanel/count\" is neither a button, an object nor a list of objects"},
        {"PressTestPanel/nothing", "PressTestPanel has no field \"nothing\""},
        {"WinPanel/nextBtn", "no panel or live WinPanel is up"},
    };
    json actions = json::array();
    std::vector<std::string> expected;
    // The case's index is also its action's index. Case 2, offBtn, is thus expected as: refused
    // actions[2]: "PressTestPanel/offBtn" is not interactable.
    for (size_t i = 0; i < cases.size(); ++i) {
        actions.push_back({{"at", 1}, {"press", cases[i].first}});
        const std::string& want = cases[i].second;
        expected.push_back(
            want.rfind("pressed ", 0) == 0 ? want : "refused actions[" + std::to_string(i) + "]: " + want);
    }
    // Same time as the presses but last in the list, so the dump shows the panels after them.
    actions.push_back({{"at", 1}, {"dump", true}});
    auto lines = h.Run({{"scene", "PressScene"}, {"actions", actions}, {"until", {{"time", 2}}}});
    EXPECT_EQ(Outcomes(lines), expected) << h.text;
    auto state = SimHarness::Only(lines, "state");
    ASSERT_EQ(state.size(), 1u);
    // The test panel is still the one panel up: none of the presses opened or closed another.
    EXPECT_EQ(state[0]["panels"], json({"PressTestPanel"}));
}

TEST_F(PanelPress, AButtonStillPoppingInIsNotPressed) {
    // Component 2 is the PressTestPanel itself. The edit goes to the content on disk, so it must
    // come before the run loads it.
    h.content.Edit("UI/PressTestPanel.json", [](json& j) {
        j["components"][2]["OpenButtnAnime"] = true;
        j["components"][2]["buttons"] = {"Form/OkButton"};
    });
    // The button swells from nothing over a second.
    auto lines = h.Run({{"scene", "PressScene"},
                        {"actions",
                         {{{"at", 0.02}, {"press", "PressTestPanel/okBtn"}},
                          {{"at", 1.5}, {"press", "PressTestPanel/okBtn"}}}},
                        {"until", {{"time", 2}}}});
    auto outcomes = Outcomes(lines);
    // The press at 0.02 meets a button still almost without size and is refused; the one at 1.5
    // comes after the swelling has ended and clicks.
    ASSERT_EQ(outcomes.size(), 2u) << h.text;
    EXPECT_EQ(outcomes[0],
              "refused actions[0]: \"PressTestPanel/okBtn\" is not under the pointer (hidden, shrunk or "
              "faded out)");
    EXPECT_EQ(outcomes[1], "pressed OkButton");
}

}  // namespace
