/*
 * Checks that UI templates written as JSON turn into working objects, and that bad fields are
 * reported. The fixture builds a throw-away content folder holding the shipped canvas template,
 * and tests write further templates into it before they create an engine on it. One test loads a
 * full panel under the canvas and reads back layout, references and values; another feeds broken
 * fields to the template checker. The last test skips the fixture and checks the shipped canvas
 * directly in the content folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ObjectLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class UiTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("lanehold-ui-" + std::to_string(::getpid()));
        fs::create_directories(dir / "UI");
        fs::copy_file(fs::path(LANEHOLD_SOURCE_DIR) / "content/UI/Canvas.json", dir / "UI/Canvas.json",
                      fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The folder in `path` must exist already; SetUp creates only UI. The temporary stream closes
    // at the end of the statement, so the text is on disk before an engine reads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(dir / path) << text; }
    fs::path dir;
};

// References such as "Form/Ok" are paths from the panel's root, not from the object that holds
// them. Because the string is raw, "\n" in the title reaches the JSON parser as an escape and
// becomes a line break.
const char* kPanel = R"({
  "name": "TestPanel",
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "CanvasGroup", "alpha": 0.5}
  ],
  "children": [
    {"name": "Form", "components": [
      {"type": "RectTransform", "sizeDelta": [600, 400], "anchoredPosition": [0, 20]},
      {"type": "Image", "sprite": "sprites/panel", "color": "#ffeeddff"}
    ], "children": [
      {"name": "Title", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 60]},
        {"type": "Text", "text": "关卡\nLEVEL", "fontSize": 32, "alignment": "MiddleCenter", "raycastTarget": false}
      ]},
      {"name": "Ok", "components": [
        {"type": "RectTransform", "sizeDelta": [160, 60], "anchoredPosition": [0, -120]},
        {"type": "Image"},
        {"type": "Button", "targetGraphic": "Form/Ok", "pressedColor": [0.5, 0.5, 0.5]}
      ]},
      {"name": "Bar", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 20]},
        {"type": "Slider", "fillRect": "Form/Bar/Fill", "value": 0.4}
      ], "children": [
        {"name": "Fill", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 2}
        ]}
      ]}
    ]}
  ]
})";

TEST_F(UiTemplates, PanelLoadsUnderTheCanvasWithItsLayout) {
    Write("UI/TestPanel.json", kPanel);
    Engine engine{{dir}};
    std::vector<std::string> logs;
    // Collects what is logged while both templates are built; a clean load must log nothing.
    LogSink old = SetLogSink([&](std::string_view l) { logs.emplace_back(l); });
    Object* canvas = engine.Instantiate(TemplateRef("UI/Canvas"));
    ASSERT_NE(canvas, nullptr);
    Object* panel = engine.Instantiate(TemplateRef("UI/TestPanel"), {}, 0, canvas);
    SetLogSink(old);
    ASSERT_NE(panel, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logs.empty()) << logs.front();
    EXPECT_EQ(engine.ui().Canvases().size(), 1u);

    // Anchors from 0 to 1 with a zero sizeDelta make the panel fill the 1280x720 canvas.
    EXPECT_EQ(panel->GetComponent<RectTransform>()->size(), (Vec2{1280, 720}));
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.5f);
    Object* form = &panel->transform.Find("Form")->object();
    EXPECT_EQ(form->transform.localPosition, (Vec3{0, 20, 0}));
    EXPECT_EQ(form->GetComponent<Image>()->sprite.path, "sprites/panel");
    auto* title = panel->transform.Find("Form/Title")->object().GetComponent<Text>();
    EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(title->Layout().lines.size(), 2u);
    // Corner 1 is the upper left. The form is 600x400 around (0, 20), so its left edge is at -300
    // and its top at 20 + 200 = 220, where the title hangs by its top pivot.
    EXPECT_EQ(title->rectTransform()->CanvasCorners()[1], (Vec2{-300, 220}));
    auto* ok = panel->transform.Find("Form/Ok")->object().GetComponent<Button>();
    EXPECT_EQ(ok->targetGraphic.get(), ok->gameObject().GetComponent<Image>());
    // The template gives three numbers; alpha defaults to 1.
    EXPECT_EQ(ok->pressedColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    auto* bar = panel->transform.Find("Form/Bar")->object().GetComponent<Slider>();
    auto* fill = panel->transform.Find("Form/Bar/Fill")->object().GetComponent<Image>();
    EXPECT_FLOAT_EQ(bar->value(), 0.4f);
    // A filled image shows the value through its fill amount.
    EXPECT_EQ(fill->fillMethod, uigeom::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.4f);
}

TEST_F(UiTemplates, BrokenFieldsAreReportedByFileAndField) {
    Write("UI/Broken.json", R"({"name": "Broken", "components": [
        {"type": "RectTransform", "anchor": [0, 0]},
        {"type": "Image", "fillMethod": "Diagonal", "fillAmount": "full"},
        {"type": "Text", "alignment": 3.5}
    ]})");
    Engine engine{{dir}};
    auto errors = ObjectLoader::CheckTemplate(engine, "UI/Broken");
    // An unknown field, an unknown enum name, text for a number and a fraction for an enum make
    // four errors. One bad field must not hide the next, and the order follows the template. The
    // count is asserted because the lines below index the list.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("UI/Broken.json"), std::string::npos);
    EXPECT_NE(errors[0].find("\"anchor\""), std::string::npos);
    EXPECT_NE(errors[1].find("\"fillMethod\""), std::string::npos);
    EXPECT_NE(errors[2].find("\"fillAmount\""), std::string::npos);
    EXPECT_NE(errors[3].find("\"alignment\""), std::string::npos);
}

TEST(UiContent, ShippedCanvasIsValid) {
    Engine engine{{fs::path(LANEHOLD_SOURCE_DIR) / "content"}};
    // Comparing with an empty list, rather than testing empty(), prints the messages on failure.
    EXPECT_EQ(ObjectLoader::CheckTemplate(engine, "UI/Canvas"), std::vector<std::string>{});
}

}  // namespace
