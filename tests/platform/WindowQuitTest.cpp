#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/MemoryPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "panelkit/UIManager.h"
#include "platform/GameWindow.h"
#include "platform/InterfaceLayer.h"
#include "services/ChannelService.h"
#include "ui/home/ExitPanel.h"
#include "ui/home/MainPanel.h"
#include "ui/ServiceScreens.h"
#include "ui/home/SettingPanel.h"

namespace {

// The middle of the window pixels a button covers now (its pop-in may still be scaling it), or
// (-1, -1) when it covers none.
SDL_Point CentreOf(engine::Button* button) {
    auto* rect = button ? button->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    long x = 0, y = 0, n = 0;
    for (int py = 0; rect && py < 720; py += 4)
        for (int px = 0; px < 1280; px += 4)
            if (rect->ContainsScreenPoint({static_cast<float>(px), static_cast<float>(py)})) x += px, y += py, ++n;
    return n ? SDL_Point{static_cast<int>(x / n), static_cast<int>(y / n)} : SDL_Point{-1, -1};
}

// A left click at `p` as the window's own events bring it: the pointer moves there, goes down and up.
void Click(SDL_Window* window, SDL_Point p) {
    Uint32 id = SDL_GetWindowID(window);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = id;
    e.motion.x = p.x;
    e.motion.y = p.y;
    SDL_PushEvent(&e);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        e = {};
        e.type = type;
        e.button.windowID = id;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = p.x;
        e.button.y = p.y;
        SDL_PushEvent(&e);
    }
}

// From the home through the settings to the exit question, answered yes, with the pointer: the window
// closes after that frame and its run ends with 0, long before the guard would stop it.
TEST(WindowQuit, YesOnTheExitQuestionClosesTheWindowWithCodeZero) {
    engine::MemoryPrefs prefs;
    prefs.SetInt("FirstTestValue", 1);
    engine::Engine engine({"content"});
    engine.prefs = &prefs;
    WindowOptions options;
    options.offscreen = true;
    options.fixedDt = 1.0 / 60;
    GameWindow window(options);
    ASSERT_TRUE(window.Open(engine));
    InterfaceLayer ui(window, engine);
    ServiceScreens screens(engine, [&window] { window.RequestQuit(); });
    ChannelService::Of(engine).presenter = &screens;
    ASSERT_TRUE(engine.LoadSceneNow("MainScene"));

    constexpr int kGuard = 400;
    int frame = 0;
    std::vector<SDL_Point> clicked;
    auto press = [&](engine::Button* button) {
        clicked.push_back(CentreOf(button));
        if (clicked.back().x >= 0) Click(window.window(), clicked.back());
    };
    window.beforeStep.push_back([&](float) {
        ++frame;
        if (frame == 30)
            if (auto* home = UIManager::Find<MainPanel>(engine)) press(home->settingBtn.get());
        if (frame == 80)
            if (auto* settings = UIManager::Find<SettingPanel>(engine)) press(settings->exitBtn.get());
        if (frame == 130)
            if (auto* exit = UIManager::Find<ExitPanel>(engine)) press(exit->yesBtn.get());
        if (frame == kGuard) window.RequestQuit();
    });
    EXPECT_EQ(window.Run(engine), 0);
    ChannelService::Of(engine).presenter = nullptr;
    ASSERT_EQ(clicked.size(), 3u) << "a panel on the way did not open";
    for (SDL_Point p : clicked) EXPECT_GE(p.x, 0) << "a button covered no pixel";
    EXPECT_LT(frame, kGuard) << "the window stayed open after yes";
    EXPECT_LE(frame, 132);
}

}  // namespace
