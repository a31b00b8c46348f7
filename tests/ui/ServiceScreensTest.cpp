/*
 * Checks the desktop screens that answer the channel service: the reward break in place of a
 * video, the toast for alerts, the service pages, quitting and logging out. The fixture registers
 * ServiceScreens as the service's presenter, so the tests mostly call the service as the game does
 * and then look at what appears. A video's answer comes back through a callback on a later frame,
 * and the tests collect the answers in a list to prove that there is exactly one for each request.
 * Breaks and toasts run on unscaled time, so some tests stop the game's clock first.
 */
#include "ui/ServiceScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/RewardBreak.h"
#include "ui/ServicePage.h"
#include "ui/Toast.h"
#include "panelkit/UIManager.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The shipped content with the window's screens as the channel service's presenter.
struct Screens : testing::Test {
    engine::Locale locale;
    // Held by pointer so that the destructor can end the engine at a chosen moment, while screens
    // and logs still exist.
    std::unique_ptr<engine::Engine> world;
    std::unique_ptr<ServiceScreens> screens;
    ChannelService* service = nullptr;
    bool quit = false;
    std::vector<std::string> logs;
    engine::LogSink previous = engine::SetLogSink([this](std::string_view l) { logs.emplace_back(l); });

    explicit Screens(engine::Language language = engine::Language::English) {
        locale.language = language;
        world = std::make_unique<engine::Engine>(
            engine::Engine::Config{std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"});
        world->locale = &locale;
        // Quitting only sets a flag here, so a test can see the request and go on.
        screens = std::make_unique<ServiceScreens>(*world, [this] { quit = true; });
        service = &ChannelService::Of(*world);
        service->presenter = screens.get();
    }
    ~Screens() override {
        // The order matters: the presenter is cleared while the world that gives access to the
        // service still exists, and the log sink is restored last because destroying the world may
        // still log into logs.
        service->presenter = nullptr;
        world.reset();
        engine::SetLogSink(std::move(previous));
    }
    void Frame() { world->Step(kFrame); }
    void Run(double seconds) {
        // Measures unscaled time, so it ends even with a time scale of 0. The small margin absorbs
        // rounding in the sum of frames, which could otherwise add one frame too many.
        for (double end = world->unscaledTime() + seconds; world->unscaledTime() + 1e-9 < end;) Frame();
    }
    RewardBreak* Break() { return UIManager::Find<RewardBreak>(*world); }
};

// The break counts down on real time, so a paused battle does not hold it up, and its end is the answer
// true, on the frame after the countdown, once.
TEST_F(Screens, ARewardBreakWatchedToTheEndAnswersTrueWhenItsCountdownEndsEvenWhilePaused) {
    world->timeScale = 0;
    std::vector<bool> answers;
    service->ShowVideo("Coins", [&](bool watched) { answers.push_back(watched); });
    RewardBreak* panel = Break();
    ASSERT_NE(panel, nullptr);
    Frame();
    ASSERT_TRUE(panel->countText && panel->rewardText);
    // The first frame has to run before this: the texts are checked only after the panel has had
    // it.
    EXPECT_EQ(panel->countText->text, "5");
    EXPECT_EQ(panel->rewardText->text, "2000 coins");
    // One frame has run already, so this stops one frame short of the end, with the last second
    // still on display.
    Run(RewardBreak::kSeconds - 2 * kFrame);
    EXPECT_TRUE(answers.empty()) << "answered before the countdown ended";
    EXPECT_EQ(panel->countText->text, "1");
    // Covers the frame that ends the countdown and the next one, on which the answer comes, with
    // one to spare.
    Run(3 * kFrame);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Long enough for a second answer to show up, and for the panel to slide out.
    Run(1);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Break(), nullptr);  // slid out and destroyed
}

TEST_F(Screens, ARewardBreakClosedEarlyAnswersFalseOnTheNextFrame) {
    std::vector<bool> answers;
    service->ShowVideo("Levels", [&](bool watched) { answers.push_back(watched); });
    Run(1);
    RewardBreak* panel = Break();
    ASSERT_TRUE(panel && panel->closeBtn);
    ASSERT_TRUE(panel->closeBtn->Click());
    // The panel still exists while it leaves, so its button can be pressed again; that must not
    // add an answer.
    panel->closeBtn->Click();  // a second press while it slides out
    EXPECT_TRUE(answers.empty()) << "answered inside the press";
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The countdown of a closed break must not send a true after the false.
    Run(RewardBreak::kSeconds);  // past the end of the countdown
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Break(), nullptr);
}

TEST_F(Screens, ASecondVideoWhileOneCountsIsRefusedAndTheFirstGoesOn) {
    std::vector<std::string> answers;
    service->ShowVideo("Coins", [&](bool w) { answers.push_back(std::string("first ") + (w ? "yes" : "no")); });
    Run(1);
    service->ShowVideo("Brawns", [&](bool w) { answers.push_back(std::string("second ") + (w ? "yes" : "no")); });
    Frame();
    // The refusal comes on the next frame, like any other answer, and leaves the first request
    // waiting.
    EXPECT_EQ(answers, std::vector<std::string>{"second no"});
    ASSERT_TRUE(Break() && Break()->rewardText);
    // The panel on the screen still names the first reward, so the second request did not take it
    // over.
    EXPECT_EQ(Break()->rewardText->text, "2000 coins");
    Run(RewardBreak::kSeconds);
    EXPECT_EQ(answers, (std::vector<std::string>{"second no", "first yes"}));
}

// A break that goes before it ends (its canvas torn down) still answers, as not watched.
TEST_F(Screens, ABreakThatGoesUnfinishedAnswersFalse) {
    std::vector<bool> answers;
    service->ShowVideo("Next", [&](bool watched) { answers.push_back(watched); });
    Run(1);
    ASSERT_NE(Break(), nullptr);
    // Destroys the object directly, without hiding the panel or pressing its close button, so only
    // its removal can trigger the answer.
    world->Destroy(&Break()->gameObject());
    Run(0.1);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// The toast shows over every panel and takes no pointer; it fades in, stays, and fades out on real time.
// A second alert replaces the first and starts its time again.
TEST_F(Screens, AnAlertIsAToastAtTheBottomThatFadesAwayAndANewOneTakesItsPlace) {
    world->timeScale = 0;
    UIManager::ShowPanel<ServicePage>(*world);
    service->ShowAlert("Not enough energy");
    // Also gives the test a pointer to the toast the service has just put up; the count below
    // proves that no second one was made.
    Toast* toast = Toast::Show(*world, "Not enough energy");  // the same toast, again
    ASSERT_TRUE(toast && toast->message && toast->boxGroup && toast->box);
    EXPECT_EQ(std::count_if(world->objects().begin(), world->objects().end(),
                            [](auto& o) { return o->name == "Toast" && !o->IsDestroyed(); }),
              1);
    // Enough for the fade in to finish, so the toast must be fully opaque.
    Run(0.5);
    EXPECT_EQ(toast->message->text, "Not enough energy");
    EXPECT_FLOAT_EQ(toast->boxGroup->alpha, 1);
    auto* canvas = toast->gameObject().GetComponent<engine::Canvas>();
    auto* panels = world->Find(UIManager::kCanvasName)->GetComponent<engine::Canvas>();
    ASSERT_TRUE(canvas && panels);
    EXPECT_GT(canvas->sortingOrder, panels->sortingOrder);
    // The point at the middle of the box reaches the page's backdrop below it, not the toast.
    auto corners = toast->box->CanvasCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the centre of the box, here
    // turned from canvas into screen coordinates.
    engine::Vec2 middle =
        canvas->CanvasToScreen({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    std::vector<engine::Graphic*> hits;
    world->ui().Raycast(middle, hits);
    // The page lies below the toast, so something has to be hit; an empty list would make the loop
    // pass without checking anything.
    ASSERT_FALSE(hits.empty());
    // Follows the parents of each hit up to the root, since a child of the toast taking the
    // pointer would block the page just as well.
    for (engine::Graphic* g : hits)
        for (engine::Transform* t = &g->gameObject().transform; t; t = t->parent())
            EXPECT_NE(t, &toast->gameObject().transform) << "the toast takes the pointer";
    Run(Toast::kStay);
    service->ShowAlert("Coins +2000");
    // By now the first alert's time is long over, so full opacity shows that the second one
    // started the time again.
    Run(Toast::kStay);
    EXPECT_EQ(toast->message->text, "Coins +2000");
    EXPECT_FLOAT_EQ(toast->boxGroup->alpha, 1);
    // Together with the stay just run, this makes up one whole showing counted from the second
    // alert, so the toast has faded out.
    Run(Toast::kFadeIn + Toast::kFadeOut);
    EXPECT_FLOAT_EQ(toast->boxGroup->alpha, 0);
}

struct PageCase {
    engine::Language language;
    const char* page;
    const char* title;
    const char* close;
};

class ServicePages : public Screens, public testing::WithParamInterface<PageCase> {
public:
    // GetParam() is static and the parameter is set before the fixture is built, so it can already
    // be used to construct the base.
    ServicePages() : Screens(GetParam().language) {}
};

TEST_P(ServicePages, ShowTheirTitleInTheInterfaceLanguageAndClose) {
    // One side has to be a std::string: comparing two character pointers would compare addresses
    // and not the words.
    if (GetParam().page == std::string("privacy")) service->PrivacyPolicy();
    else service->MoreGames();
    Run(0.5);
    auto* page = UIManager::Find<ServicePage>(*world);
    ASSERT_TRUE(page && page->title && page->body && page->closeLabel && page->closeBtn);
    EXPECT_EQ(page->title->text, GetParam().title);
    EXPECT_FALSE(page->body->text.empty());
    EXPECT_EQ(page->closeLabel->text, GetParam().close);
    ASSERT_TRUE(page->closeBtn->Click());
    // Gives the page time to slide out; after the click it is still there for a while.
    Run(1);
    EXPECT_EQ(UIManager::Find<ServicePage>(*world), nullptr);
}

INSTANTIATE_TEST_SUITE_P(, ServicePages,
                         testing::Values(PageCase{engine::Language::English, "privacy", "Privacy policy", "CLOSE"},
                                         PageCase{engine::Language::Chinese, "privacy", "隐私政策", "关闭"},
                                         PageCase{engine::Language::English, "moreGames", "More games", "CLOSE"},
                                         PageCase{engine::Language::Chinese, "moreGames", "更多游戏", "关闭"}));

TEST_F(Screens, AnUnknownPageShowsNothingAndSaysSo) {
    // Asks the presenter directly, because the service calls used above lead only to pages that
    // exist. An unknown name is logged and otherwise ignored.
    screens->ShowPage("terms");
    Run(0.5);
    EXPECT_EQ(UIManager::Find<ServicePage>(*world), nullptr);
    EXPECT_NE(std::find(logs.begin(), logs.end(), "there is no service page terms"), logs.end());
}

TEST_F(Screens, QuitEndsTheProgramAndTheDesktopOffersBothPages) {
    service->Quit();
    EXPECT_TRUE(quit);
    // The configuration is static and needs no engine; it says which entries the desktop offers,
    // logging out among them.
    ChannelInfo info = ServiceScreens::DesktopConfig().channel;
    EXPECT_TRUE(info.privacy);
    EXPECT_TRUE(info.moreGames);
    EXPECT_TRUE(info.logout);
}

TEST_F(Screens, LoggingOutOnTheDesktopClearsThePanelsAndStartsAgainFromTheStartScreen) {
    world->LoadSceneNow("MainScene");
    Run(1.0);
    // Makes sure the home panel is really up, so that its absence after logging out means
    // something.
    ASSERT_NE(UIManager::Find(*world, "MainPanel"), nullptr);
    service->Logout();
    // Leaves time for the start scene to load and for the old panel to slide out and be destroyed.
    Run(0.7);
    EXPECT_EQ(world->sceneName(), ServiceScreens::kStartScene);
    EXPECT_EQ(UIManager::Find(*world, "MainPanel"), nullptr);
    EXPECT_NE(UIManager::Find(*world, "StartPanel"), nullptr);
}

}  // namespace
