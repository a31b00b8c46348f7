/*
 * Checks the life of a panel in UIManager: created from its template, registered, brought to the
 * front, hidden and finally removed. PanelWorld uses the real content folder and records both log
 * lines and the shown or hidden events of PanelEvents. Hiding is spread over time: the event comes
 * at once, but the panel stays registered until its slide-out ends, and a show in between keeps
 * it. Further cases cover templates that cannot be used and the safe area that the channel sends.
 */
#include "panelkit/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../TempDir.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "services/ChannelService.h"
#include "panelkit/MsgPanel.h"
#include "panelkit/TipsPanel.h"

namespace {

// The shipped panel templates, read in place.
struct PanelWorld : testing::Test {
    engine::Engine world{{std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"}};
    std::vector<std::string> logs;
    // Pairs of panel name and whether it was shown, in the order they were announced.
    std::vector<std::pair<std::string, bool>> told;
    engine::Connection heard;
    engine::LogSink previous = engine::SetLogSink([this](std::string_view l) { logs.emplace_back(l); });
    PanelWorld() {
        heard = PanelEvents::Of(world).changed.Connect([this](std::string_view n, bool shown) { told.emplace_back(n, shown); });
    }
    // The sink refers to `logs` in this fixture, so the old one is put back before the members go.
    ~PanelWorld() override { engine::SetLogSink(std::move(previous)); }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
    }
    long Count(const std::string& line) const { return std::count(logs.begin(), logs.end(), line); }
    static float Alpha(BasePanel& p) { return p.panelCanvasGroup->alpha; }
    // The moving part is the form inside the panel, not the panel's root object, so scale and
    // position are read here.
    static engine::Transform& Form(BasePanel& p) { return p.formTransForm->transform(); }
};

TEST_F(PanelWorld, ShowingARegisteredPanelAgainBringsItToTheFrontAndReplaysThePopIn) {
    MsgPanel* msg = UIManager::ShowPanel<MsgPanel>(world);
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(UIManager::ShowPanel(world, MsgPanel::kPanelName), msg);  // by name: the same panel
    TipsPanel* tips = UIManager::ShowPanel<TipsPanel>(world);
    ASSERT_NE(tips, nullptr);
    Run(1);
    EXPECT_FLOAT_EQ(Alpha(*msg), 1);
    // The order of this list is the stacking order, with the front panel last.
    EXPECT_EQ(UIManager::Registered(world), (std::vector<std::string>{"MsgPanel", "TipsPanel"}));

    EXPECT_EQ(UIManager::ShowPanel<MsgPanel>(world), msg);
    EXPECT_EQ(UIManager::Registered(world), (std::vector<std::string>{"TipsPanel", "MsgPanel"}));
    // The 显示 line is logged when an already registered panel is shown, not when one is first
    // created. Four shows so far, two of them repeats: the one by name and the one just above.
    EXPECT_EQ(Count("显示"), 2);
    EXPECT_FLOAT_EQ(Alpha(*msg), 0);  // the pop-in starts over
    Run(0.1);
    EXPECT_GT(Form(*msg).localScale.x, 1.2f);  // swelling towards 1.5
    Run(0.5);
    EXPECT_FLOAT_EQ(Alpha(*msg), 1);
    EXPECT_FLOAT_EQ(Form(*msg).localScale.x, 1);
    EXPECT_EQ(told.back(), (std::pair<std::string, bool>{"MsgPanel", true}));
}

// GetPanel creates and registers without showing: no event is sent and the object stays inactive,
// even after half a second of frames.
TEST_F(PanelWorld, GetPanelMakesItHiddenAtTheEndAndALaterShowShowsThatInstance) {
    UIManager::ShowPanel<MsgPanel>(world);
    TipsPanel* got = UIManager::GetPanel<TipsPanel>(world);
    ASSERT_NE(got, nullptr);
    EXPECT_FALSE(got->gameObject().activeSelf());
    EXPECT_EQ(UIManager::Registered(world).back(), "TipsPanel");
    EXPECT_EQ(UIManager::GetPanel<TipsPanel>(world), got);
    Run(0.5);
    EXPECT_FALSE(got->gameObject().activeSelf());
    EXPECT_EQ(told.size(), 1u);  // only the message panel was shown
    EXPECT_EQ(UIManager::ShowPanel<TipsPanel>(world), got);
    EXPECT_TRUE(got->gameObject().activeSelf());
    // The tips panel was registered by GetPanel, so its first show already counts as a repeat. The
    // first show of the message panel logged nothing.
    EXPECT_EQ(Count("显示"), 1);
}

TEST_F(PanelWorld, PopInAndSlideOutRunWhileTheGameIsPaused) {
    world.timeScale = 0;
    MsgPanel* msg = UIManager::ShowPanel<MsgPanel>(world);
    Run(0.4);
    EXPECT_FLOAT_EQ(Alpha(*msg), 1);
    EXPECT_FLOAT_EQ(Form(*msg).localScale.x, 1);
    UIManager::HidePanel<MsgPanel>(world);
    // Announced at the moment of hiding, well before the panel is gone.
    EXPECT_EQ(told.back(), (std::pair<std::string, bool>{"MsgPanel", false}));
    Run(0.25);
    EXPECT_LT(Form(*msg).localPosition.y, -500);  // dropping fast towards -1100
    EXPECT_EQ(UIManager::Find<MsgPanel>(world), msg);  // registered until the slide-out ends
    EXPECT_EQ(Count("删除面板"), 0);
    // Together with the 0.25 above this makes 0.6 seconds, past the end of the slide-out. The
    // removal line, the unregistering and the empty list then come together.
    Run(0.35);
    EXPECT_EQ(Count("删除面板"), 1);
    EXPECT_EQ(UIManager::Find<MsgPanel>(world), nullptr);
    EXPECT_TRUE(UIManager::Registered(world).empty());
    // A fresh instance comes next time.
    EXPECT_NE(UIManager::ShowPanel<MsgPanel>(world), nullptr);
    // Both shows in this test created a new instance, so neither logged a repeat.
    EXPECT_EQ(Count("显示"), 0);
}

TEST_F(PanelWorld, HidingAPanelThatIsNotRegisteredDoesNothing) {
    UIManager::HidePanel<MsgPanel>(world);
    UIManager::HidePanel(world, "NoSuchPanel");
    // Time passes before the checks, so a delayed removal or event would be caught as well.
    Run(1);
    EXPECT_TRUE(logs.empty());
    EXPECT_TRUE(told.empty());
}

// A show during the slide-out cancels the pending removal and returns the same instance. The full
// second that follows is longer than a whole slide-out, so a removal still pending would have
// happened by then.
TEST_F(PanelWorld, ShownAgainWhileItSlidesOutThePanelStays) {
    MsgPanel* msg = UIManager::ShowPanel<MsgPanel>(world);
    Run(0.5);
    UIManager::HidePanel<MsgPanel>(world);
    Run(0.2);
    EXPECT_EQ(UIManager::ShowPanel<MsgPanel>(world), msg);
    Run(1);
    EXPECT_EQ(Count("删除面板"), 0);
    EXPECT_EQ(UIManager::Find<MsgPanel>(world), msg);
    EXPECT_TRUE(msg->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(*msg), 1);
    // The slide-out had begun to move the form down; it must end at its resting place, not where
    // it was interrupted.
    EXPECT_FLOAT_EQ(Form(*msg).localPosition.y, 0);
}

// Two failures: MsgPanel has no template at all, while TipsPanel has one whose component is of
// another type. Each gives null and a single log line naming the template, and neither leaves an
// entry behind.
TEST(PanelTemplates, AMissingOrWrongTemplateGivesNullOneLineAndRegistersNothing) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "UI");
    std::ofstream(dir.path() / "UI/TipsPanel.json") << R"({"name": "TipsPanel", "components": [{"type": "Cell"}]})";
    engine::Engine world{{dir.path()}};
    std::vector<std::string> logs;
    engine::LogSink previous = engine::SetLogSink([&](std::string_view l) { logs.emplace_back(l); });
    EXPECT_EQ(UIManager::ShowPanel<MsgPanel>(world), nullptr);
    EXPECT_EQ(UIManager::GetPanel(world, "TipsPanel"), nullptr);
    // A frame passes first, so that the exact comparison of the log also covers what the failed
    // panels might leave for later.
    world.Step(1.0 / 60);
    EXPECT_TRUE(UIManager::Registered(world).empty());
    EXPECT_EQ(logs, (std::vector<std::string>{"UI: there is no panel template \"UI/MsgPanel\"",
                                              "UI: the template \"UI/TipsPanel\" carries no TipsPanel"}));
    // Restored by hand, as there is no fixture here. `logs` is destroyed before `world`, so the
    // sink must be gone by then.
    engine::SetLogSink(std::move(previous));
}

// The channel's safe area insets the form from the edges its template gives it.
struct SafeAreaCase {
    // `portrait` selects the axis; `min` and `max` are the offsets expected once the answer has
    // been applied.
    bool portrait;
    engine::Vec2 min, max;
};

void PrintTo(const SafeAreaCase& c, std::ostream* os) { *os << (c.portrait ? "portrait" : "landscape"); }

class SafeArea : public PanelWorld, public testing::WithParamInterface<SafeAreaCase> {};

TEST_P(SafeArea, InsetsTheFormWhenTheChannelAnswers) {
    // Set before the panel is created, because the panel asks the channel for this value.
    ChannelService::Of(world).config.channel.safeArea = 40;
    MsgPanel* msg = UIManager::GetPanel<MsgPanel>(world);
    // Still in time: the direction is read when the answer arrives a frame later. The panel came
    // from GetPanel and was never shown, yet it is laid out all the same.
    msg->IsPortrait = GetParam().portrait;
    engine::RectTransform& form = *msg->formTransForm.get();
    EXPECT_EQ(form.offsetMax(), (engine::Vec2{0, 0}));  // the answer comes on the next frame
    world.Step(1.0 / 60);
    EXPECT_EQ(form.offsetMin(), GetParam().min);
    EXPECT_EQ(form.offsetMax(), GetParam().max);
    // The inset is also kept on the panel, in `hight` for portrait and in `width` for landscape.
    EXPECT_EQ(GetParam().portrait ? msg->hight : msg->width, 40);
}

INSTANTIATE_TEST_SUITE_P(, SafeArea,
                         testing::Values(SafeAreaCase{false, {40, 0}, {-40, 0}}, SafeAreaCase{true, {0, 0}, {0, 40}}));

}  // namespace
