/*
 * Steps the start, loading and home scenes frame by frame and checks when each hands over to the
 * next and what it leaves behind. The fixture records log lines, service requests, panels shown
 * and hidden, and sounds played, and the tests compare these records with the scene name at chosen
 * moments. Two tests also check the pictures that one screen names ahead for the next against the
 * images that screen then really shows. CustomImage and HomeLanguage reuse the fixture with
 * parameters, for the background picture and the language table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/MemoryPrefs.h"
#include "engine/render/ArtAhead.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/LoadPanel.h"
#include "ui/SelectPanel.h"
#include "ui/StartPanel.h"
#include "ui/home/MainPanel.h"
#include "panelkit/MutilLangue.h"
#include "panelkit/UIManager.h"

namespace {

// The shipped menu scenes, stepped at 60 frames a second.
struct SceneFlow : testing::Test {
    // The engine holds pointers to prefs and locale, so both are declared first and outlive it.
    engine::MemoryPrefs prefs;
    engine::Locale locale;
    engine::Engine world{{std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"}};
    std::vector<std::string> logs, requests, panels, sounds;
    engine::Connection heardRequests, heardPanels, heardSounds;
    // The sink writes into logs through this. The destructor body puts the old sink back before
    // any member is destroyed, so nothing logged during teardown reaches a vector that is gone.
    engine::LogSink previous = engine::SetLogSink([this](std::string_view l) { logs.emplace_back(l); });

    SceneFlow() {
        world.prefs = &prefs;
        world.locale = &locale;
        heardRequests = ChannelService::Of(world).requested.Connect([this](std::string_view kind, std::string_view arg) {
            requests.push_back(std::string(kind) + " " + std::string(arg));
        });
        heardPanels = PanelEvents::Of(world).changed.Connect([this](std::string_view name, bool shown) {
            // A plus marks a panel shown and a minus one hidden, so a single list keeps the order
            // of both.
            panels.push_back(std::string(shown ? "+" : "-") + std::string(name));
        });
        heardSounds = BKMusic::Played(world).Connect([this](const BKMusic::Request& r) {
            sounds.push_back(std::string(r.res) + (r.music ? " music" : ""));
        });
    }
    ~SceneFlow() override { engine::SetLogSink(std::move(previous)); }
    void Run(double seconds) {
        // Rounds to whole frames, so 2.75 s is 165 steps; the timing checks below count on this.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
    }
    bool Logged(const std::string& line) const { return std::count(logs.begin(), logs.end(), line) > 0; }
    bool Requested(const std::string& r) const { return std::count(requests.begin(), requests.end(), r) > 0; }
};

TEST_F(SceneFlow, TheStartSceneLoadsAndThenOpensTheHome) {
    // Begins stopped, to prove that the scene itself brings time back to normal speed.
    world.timeScale = 0;
    ASSERT_TRUE(world.LoadSceneNow("StartScene"));
    world.Step(1.0 / 60);
    EXPECT_EQ(world.timeScale, 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Sounds/BGM music"), 1);
    StartPanel* start = UIManager::Find<StartPanel>(world);
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(Requested("point home"));
    world.Step(1.0 / 60);  // the panel's first frame: its Init
    EXPECT_TRUE(Requested("point loadStart"));
    EXPECT_FALSE(start->slider->gameObject().activeSelf());  // the bar shows after 0.5 s
    Run(0.6);
    EXPECT_TRUE(start->slider->gameObject().activeSelf());
    EXPECT_TRUE(Logged("未获得开始页面图片"));
    // The home's backdrop is named while the bar fills, for a window to have it ready.
    std::vector<engine::ArtAhead::Backdrop> ahead = engine::ArtAhead::Of(world).TakeBackdrops();
    // The names were taken while the start scene was still up and are compared further down, once
    // the home exists and its real background path can be read.
    EXPECT_EQ(start->bgImg->color, (engine::Color{1, 1, 1, 1}));  // the game's own picture stays
    // With the 2 single steps and the 36 before, this reaches frame 203, about 3.38 s, just short
    // of the 3.5 s the stages add up to. The 12 frames after it reach about 3.58 s, and by then
    // the home must be up.
    Run(2.75);  // 0.5 s, the fill's 1 s and two bar stages of 1 s
    EXPECT_EQ(world.sceneName(), "StartScene");
    Run(0.2);
    EXPECT_EQ(world.sceneName(), "MainScene");
    EXPECT_TRUE(Requested("point loadEnd"));
    MainPanel* home = UIManager::Find<MainPanel>(world);
    ASSERT_TRUE(home && home->bgImg);
    EXPECT_EQ(ahead, (std::vector<engine::ArtAhead::Backdrop>{{home->bgImg->sprite.path, {}}}));
    ASSERT_GE(panels.size(), 2u);
    // Only the last two events count here: the start panel is hidden before the home panel is
    // shown.
    EXPECT_EQ((std::vector<std::string>(panels.end() - 2, panels.end())),
              (std::vector<std::string>{"-StartPanel", "+MainPanel"}));
    // Hiding only starts the slide out; the start panel can be found until it has finished.
    Run(0.6);
    EXPECT_EQ(UIManager::Find<StartPanel>(world), nullptr);
}

TEST_F(SceneFlow, LoadingClearsThePreviousScreenInOrderAtNormalSpeedThenStartsTheBattle) {
    for (const char* name : {"GamePanel", "PausePanel", "WinPanel"}) UIManager::ShowPanel(world, name);
    // Forgets the three panels just shown, so that the list holds only what the loading scene
    // does. They must then go in the reverse of the order they were shown in, before the loading
    // panel appears.
    panels.clear();
    world.timeScale = 0;  // as the pause panel leaves it
    BrawnManager::Instance(world).tempLevelId = 4;
    ASSERT_TRUE(world.LoadSceneNow("LoadScene"));
    world.Step(1.0 / 60);
    EXPECT_EQ(world.timeScale, 1);
    EXPECT_EQ(panels, (std::vector<std::string>{"-WinPanel", "-PausePanel", "-GamePanel", "+LoadPanel"}));
    EXPECT_TRUE(Logged("未获得加载页面图片"));
    Run(1);
    EXPECT_EQ(UIManager::Registered(world), (std::vector<std::string>{"LoadPanel"}));
    // This line carries the level number and comes with the battle, which must not have begun yet,
    // about one second in.
    EXPECT_FALSE(Logged("关卡:4"));
    // The result panel named the loading screen's large pictures at the size it shows them, and the
    // loading scene the board of the skin in use.
    std::vector<engine::ArtAhead::Backdrop> named = engine::ArtAhead::Of(world).TakeBackdrops();
    std::vector<engine::Image*> images;
    UIManager::Find<LoadPanel>(world)->gameObject().GetComponentsInChildren(images);
    // The first two names belong to the loading screen and the rest to the selection. The check
    // must come first, because the iterators below step over two entries.
    ASSERT_GT(named.size(), 2u);
    std::vector<engine::ArtAhead::Backdrop> selection(named.begin() + 2, named.end());
    named.resize(2);
    for (const auto& b : named) {
        // A width of 0 stands for a picture that fills the whole screen.
        engine::Vec2 size = b.size.x > 0 ? b.size : world.ui().screenSize;
        EXPECT_TRUE(std::any_of(images.begin(), images.end(), [&](engine::Image* i) {
            engine::Rect r = i->rectTransform()->rect();
            return i->sprite.path == b.sprite && r.width == size.x && r.height == size.y;
        })) << b.sprite;
    }
    EXPECT_EQ(engine::ArtAhead::Of(world).TakeWorld(), std::vector<std::string>{"sprites/Board"});
    Run(2.6);
    EXPECT_TRUE(Logged("关卡:4"));
    EXPECT_EQ(world.sceneName(), "GameScene");
    EXPECT_TRUE(Requested("point loadEnd"));
    // The loading scene named every picture the selection opens with, at the size it shows it.
    auto* select = UIManager::Find<SelectPanel>(world);
    ASSERT_NE(select, nullptr);
    images.clear();
    select->gameObject().GetComponentsInChildren(images);
    size_t shown = 0;
    for (engine::Image* i : images) {
        // Images without a sprite and images in hidden objects draw no picture, so they need not
        // have been named.
        if (i->sprite.empty() || !i->gameObject().activeInHierarchy()) continue;
        ++shown;
        engine::Rect r = i->rectTransform()->rect();
        // Path and size must both match exactly: a picture named at another size counts as not
        // named.
        EXPECT_TRUE(std::count(selection.begin(), selection.end(), engine::ArtAhead::Backdrop{i->sprite.path, {r.width, r.height}}))
            << i->sprite.path << " " << r.width << "x" << r.height;
    }
    // Keeps the loop from passing on a panel that shows few pictures or none.
    EXPECT_GT(shown, 18u);
}

TEST_F(SceneFlow, TheWayHomeEndsInTheHomeScene) {
    ASSERT_TRUE(world.LoadSceneNow("LoadHomeScene"));
    Run(3.7);
    EXPECT_EQ(world.sceneName(), "MainScene");
    // Getting home must not pass through the battle, which would log its level.
    EXPECT_FALSE(Logged("关卡:1"));
}

// What a custom image slot brings: the channel's picture, shown white, or the panel's own look.
struct ImageCase {
    const char* scene;
    bool present;
    const char* sprite;
    engine::Color color;
    const char* line;
};

// Gives failure messages a readable case in place of the raw bytes of the struct.
void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.scene << (c.present ? " with" : " without") << " a picture"; }

class CustomImage : public SceneFlow, public testing::WithParamInterface<ImageCase> {};

TEST_P(CustomImage, BecomesTheBackgroundOrLeavesTheDefaultLook) {
    const ImageCase& c = GetParam();
    bool start = std::string(c.scene) == "StartScene";
    // The start scene asks for image 1 and the loading scene for image 2; the request is checked
    // below.
    if (c.present) ChannelService::Of(world).config.images[start ? 1 : 2] = true;
    ASSERT_TRUE(world.LoadSceneNow(c.scene));
    Run(0.2);
    // The two panels have different types, so one branch is cast to their common base to give the
    // expression a single type.
    LoadingPanel* panel = start ? static_cast<LoadingPanel*>(UIManager::Find<StartPanel>(world))
                                : UIManager::Find<LoadPanel>(world);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Requested(start ? "image 1" : "image 2"));
    EXPECT_EQ(panel->bgImg->sprite.path, c.sprite);
    EXPECT_EQ(panel->bgImg->color, c.color);
    // The default art and the channel's picture exclude each other: one shows exactly when the
    // other does not.
    EXPECT_EQ(panel->defaultArt->activeSelf(), !c.present);
    EXPECT_TRUE(Logged(c.line));
}

INSTANTIATE_TEST_SUITE_P(
    , CustomImage,
    testing::Values(ImageCase{"StartScene", true, "sprites/ui/custom1", {1, 1, 1, 1}, "已获得图片"},
                    ImageCase{"StartScene", false, "sprites/ui/StartBg", {1, 1, 1, 1}, "未获得开始页面图片"},
                    ImageCase{"LoadScene", true, "sprites/ui/custom2", {1, 1, 1, 1}, "已获得图片"},
                    ImageCase{"LoadScene", false, "", {0, 0, 0, 1}, "未获得加载页面图片"}));

// The home scene writes the language table by the device language and asks for its operation later.
class HomeLanguage : public SceneFlow, public testing::WithParamInterface<engine::Language> {};

TEST_P(HomeLanguage, TheHomeWritesTheTableInTheDevicesLanguage) {
    locale.language = GetParam();
    ASSERT_TRUE(world.LoadSceneNow("MainScene"));
    world.Step(1.0 / 60);
    const MutilLangue* table = MutilLangue::Shared(world);
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(table->langs.empty());
    // The table holds both languages, and the prefs must hold the one in use under each key.
    for (const MutilLangue::Lang& l : table->langs)
        EXPECT_EQ(prefs.GetString(l.key), GetParam() == engine::Language::English ? l.enLang : l.chLang) << l.key;
    EXPECT_EQ(prefs.GetString("plant.sunbloom.name"), GetParam() == engine::Language::English ? "Sunbloom" : "向阳花");
    EXPECT_FALSE(Requested("operation 1"));
    // Brackets the delay: the request is still absent after 28 frames, about 0.47 s, and present
    // after 34, about 0.57 s.
    Run(0.45);
    EXPECT_FALSE(Requested("operation 1"));
    Run(0.1);
    EXPECT_TRUE(Requested("operation 1"));
}

INSTANTIATE_TEST_SUITE_P(, HomeLanguage, testing::Values(engine::Language::English, engine::Language::Chinese));

}  // namespace
