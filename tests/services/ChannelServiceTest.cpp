/*
 * Checks that the channel service delivers its answers a frame after they are due, follows its
 * configuration and passes screens on to a presenter when one is set. The fixture owns an engine,
 * takes the service that belongs to it and turns each request the service signals into a line of
 * text. Tests make requests, step the engine with Frame and compare what had arrived before the
 * step with what arrived after it.
 */
#include "services/ChannelService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "services/IconAdvertView.h"
#include "services/ShortcutButton.h"

namespace {

struct ServiceWorld : testing::Test {
    engine::Engine world{{std::filesystem::temp_directory_path()}};
    // Members are built in the order they are declared, so the engine must stay above the service
    // looked up from it. The connection comes last and is therefore destroyed first, while the
    // list its callback writes to still exists.
    ChannelService& service = ChannelService::Of(world);
    std::vector<std::string> heard;  // "kind arg"
    engine::Connection listening;
    ServiceWorld() {
        listening = service.requested.Connect([this](std::string_view kind, std::string_view arg) {
            // An empty argument adds no trailing space: "quit" alone stays "quit", while "point"
            // with "levelChoice" becomes "point levelChoice".
            heard.push_back(std::string(kind) + (arg.empty() ? "" : " " + std::string(arg)));
        });
    }
    void Frame() { world.Step(1.0 / 60); }
};

// One request of each kind that answers, with the count of its answers.
struct Request {
    const char* name;
    // The callbacks keep a reference to the counter after ask has returned, so the counter must
    // live until the last frame of the test.
    std::function<void(ChannelService&, int& answers)> ask;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class EveryAnswer : public ServiceWorld, public testing::WithParamInterface<Request> {};

// The game never waits on the service, and it grants a reward per answer: an answer comes on the next
// frame, not inside the call, and only once.
TEST_P(EveryAnswer, ComesOnTheNextFrameAndOnlyOnce) {
    int answers = 0;
    GetParam().ask(service, answers);
    EXPECT_EQ(answers, 0) << "answered inside the call";
    Frame();
    EXPECT_EQ(answers, 1);
    Frame();
    Frame();
    EXPECT_EQ(answers, 1);
}

// The quit prompt's exit callback adds 10 instead of 1, so running it in place of the panel, or as
// well as it, gives 10 or 11 and fails the check for 1.
INSTANTIATE_TEST_SUITE_P(
    ChannelService, EveryAnswer,
    testing::Values(
        Request{"video", [](ChannelService& s, int& n) { s.ShowVideo("Coins", [&n](bool) { ++n; }); }},
        Request{"info",
                [](ChannelService& s, int& n) { s.GetChannelInfo([&n](const ChannelInfo&) { ++n; }); }},
        Request{"image", [](ChannelService& s, int& n) { s.CustomizeImg(2, [&n](auto) { ++n; }); }},
        Request{"shortcut", [](ChannelService& s, int& n) { s.HasShortcutInstalled([&n](bool) { ++n; }); }},
        Request{"quitPrompt",
                [](ChannelService& s, int& n) { s.QuitPrompt([&n] { ++n; }, [&n] { n += 10; }); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceWorld, AnswersFollowTheConfiguration) {
    service.config.rewarded = false;
    service.config.images = {{1, true}, {2, false}};
    // These values are matched to fields by position, and the checks below read them back by name,
    // so reordering the fields of the struct breaks this test.
    service.config.channel = {24, true, false, "help@example.org", true, "desk", {}};
    service.config.shortcutInstalled = true;
    std::vector<bool> watched;
    std::vector<std::optional<std::string>> pictures;
    ChannelInfo info;
    bool shortcut = false;
    service.ShowVideo("Levels", [&](bool w) { watched.push_back(w); });
    // The pictures are checked by index, so the answers must arrive in the order the slots were
    // asked for, all within one frame.
    for (int slot : {1, 2, 3}) service.CustomizeImg(slot, [&](auto sprite) { pictures.push_back(sprite); });
    service.GetChannelInfo([&](const ChannelInfo& i) { info = i; });
    service.HasShortcutInstalled([&](bool installed) { shortcut = installed; });
    Frame();
    EXPECT_EQ(watched, std::vector<bool>{false});
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_TRUE(pictures[0].has_value());
    EXPECT_FALSE(pictures[1].has_value());  // configured off
    EXPECT_FALSE(pictures[2].has_value());  // not configured
    EXPECT_EQ(info.safeArea, 24);
    EXPECT_TRUE(info.moreGames);
    EXPECT_FALSE(info.privacy);
    EXPECT_EQ(info.email, "help@example.org");
    EXPECT_TRUE(info.logout);
    EXPECT_EQ(info.channelId, "desk");
    EXPECT_TRUE(shortcut);
}

TEST_F(ServiceWorld, TheQuitPromptShowsTheGamesExitPanelAndWithoutOneExits) {
    std::vector<std::string> ran;
    service.QuitPrompt([&] { ran.push_back("panel"); }, [&] { ran.push_back("exit"); });
    service.QuitPrompt(nullptr, [&] { ran.push_back("exit"); });
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"panel", "exit"}));
}

// A presenter that answers as told, and records what the service asked of it.
struct FakePresenter : ServicePresenter {
    // Holding the callback lets a test decide when the video ends and how often the presenter
    // answers.
    std::function<void(bool)> pending;
    std::vector<std::string> asked;
    void PlayVideo(const std::string& tag, std::function<void(bool)> done) override {
        asked.push_back("video " + tag);
        pending = std::move(done);
    }
    void ShowAlert(const std::string& text) override { asked.push_back("alert " + text); }
    void ShowPage(std::string_view page) override { asked.push_back("page " + std::string(page)); }
    void Quit() override { asked.push_back("quit"); }
};

TEST_F(ServiceWorld, APresentersAnswerWaitsForTheNextFrameAndCountsOnce) {
    FakePresenter presenter;
    service.presenter = &presenter;
    std::vector<bool> watched;
    service.ShowVideo("Next", [&](bool w) { watched.push_back(w); });
    Frame();
    EXPECT_TRUE(watched.empty()) << "answered before the player was done";
    ASSERT_TRUE(presenter.pending);
    presenter.pending(false);
    // The second answer has the opposite value, so expecting one false proves that the first
    // answer is the one kept.
    presenter.pending(true);
    EXPECT_TRUE(watched.empty()) << "answered inside the presenter's call";
    Frame();
    EXPECT_EQ(watched, std::vector<bool>{false});
    // The presenter is a local that dies before the fixture does, so the service must let go of
    // the pointer first.
    service.presenter = nullptr;
}

TEST_F(ServiceWorld, TheScreensGoToThePresenterAndEveryRequestToTheWatchers) {
    FakePresenter presenter;
    service.presenter = &presenter;
    service.ShowAlert("no energy");
    service.PrivacyPolicy();
    service.MoreGames();
    service.Quit();
    service.Logout();
    service.ShowAdPoint(ChannelService::AdPoint::LevelChoice);
    service.ReqOperate(3);
    service.ShowIconAdvert();
    // Of the eight calls only four have something to show. The other four reach the watchers
    // alone, and the watchers hear all eight in call order.
    EXPECT_EQ(presenter.asked,
              (std::vector<std::string>{"alert no energy", "page privacy", "page moreGames", "quit"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"alert no energy", "privacy", "moreGames", "quit", "logout",
                                               "point levelChoice", "operation 3", "iconAdvert 0_100"}));
    service.presenter = nullptr;
}

TEST_F(ServiceWorld, SceneViewsAskWhenTheyStartAndTheShortcutButtonHidesWhenOneIsInstalled) {
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        // Both rounds share one world, and the first round's views stay in it. An exact match on
        // two requests also shows that those older views do not ask again.
        heard.clear();
        service.config.shortcutInstalled = installed;
        engine::Object* button = world.CreateObject("Shortcut");
        button->AddComponent<ShortcutButton>();
        world.CreateObject("Icon")->AddComponent<IconAdvertView>();
        Frame();  // the views start and ask
        EXPECT_EQ(heard, (std::vector<std::string>{"shortcut", "iconAdvert 0_100"}));
        EXPECT_TRUE(button->activeSelf());
        Frame();  // the answer
        EXPECT_EQ(button->activeSelf(), !installed);
    }
}

}  // namespace
