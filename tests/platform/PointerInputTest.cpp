/*
 * Checks the way from window events to the engine's pointers in a 1280x720 logical view. The first
 * test covers the letterbox arithmetic alone; the second sends hand-made SDL events through Handle
 * and reads the result from the event system.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "platform/PointerInput.h"

using namespace engine;

namespace {

TEST(PointerInput, WindowPointsThroughTheLetterbox) {
    // The view is scaled to fit and centred. A 1920x720 window keeps scale 1 and has 640 pixels to
    // spare, so each side bar is 320 wide and window x 320 becomes logical 0. At 1280x1024 the
    // bars are 152 high. Points in a bar are not clamped, so they come out negative or beyond the
    // view.
    struct Case {
        Vec2 window, point, logical;
    } cases[] = {
        {{1280, 720}, {100, 50}, {100, 50}},
        {{2560, 1440}, {200, 100}, {100, 50}},
        {{1920, 720}, {320, 0}, {0, 0}},          // bars left and right
        {{1920, 720}, {1600, 720}, {1280, 720}},
        {{1280, 1024}, {640, 152}, {640, 0}},     // bars above and below
        {{1280, 1024}, {0, 0}, {0, -152}},        // in the bar: off the view
    };
    for (auto& c : cases) {
        Vec2 p = PointerInput::WindowToLogical(c.point, c.window, {1280, 720});
        EXPECT_NEAR(p.x, c.logical.x, 1e-3f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(p.y, c.logical.y, 1e-3f) << c.window.x << "x" << c.window.y;
    }
}

TEST(PointerInput, FingersAndMouseBecomePointers) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // The wide shape again, so finger positions have to pass through the 320-pixel side bars.
    SDL_Window* w = SDL_CreateWindow("t", 0, 0, 1920, 720, SDL_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr);
    Engine engine{{std::filesystem::temp_directory_path()}};
    EventSystem& events = engine.ui().events();
    PointerInput input(w, events, {1280, 720});
    // SDL gives finger positions as fractions of the window, so 0.5 across 1920 pixels is 960, or
    // 640 once the bar is taken off.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        EXPECT_FALSE(input.Handle(e));
    };
    // SDL's finger ids are arbitrary numbers; pointers take small ids in order of touch, so 77
    // becomes pointer 0 and 12 becomes pointer 1.
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 12, 1.0f, 1.0f);
    ASSERT_NE(events.pointer(0), nullptr);
    EXPECT_TRUE(events.pointer(0)->pressed);
    EXPECT_EQ(events.pointer(0)->position, (Vec2{640, 360}));
    EXPECT_EQ(events.pointer(1)->position, (Vec2{1600, 720}));  // the right bar of a wide window
    finger(SDL_FINGERMOTION, 77, 0.25f, 0.5f);
    // 0.25 * 1920 - 320 = 160. The motion must follow finger 77 and leave the other pointer alone.
    EXPECT_EQ(events.pointer(0)->position, (Vec2{160, 360}));
    finger(SDL_FINGERUP, 77, 0.25f, 0.5f);
    EXPECT_EQ(events.pointer(0), nullptr);  // a lifted finger is no pointer
    finger(SDL_FINGERDOWN, 99, 0.5f, 0.0f);  // takes the free id again
    EXPECT_EQ(events.pointer(0)->position, (Vec2{640, 0}));

    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.which = SDL_TOUCH_MOUSEID;  // a touch copied as a mouse press: ignored
    m.button.x = 10;
    m.button.y = 20;
    input.Handle(m);
    EXPECT_EQ(events.pointer(PointerEventData::kMouse), nullptr);
    // The same event with only its source changed, so the source alone explains the different
    // outcome.
    m.button.which = 0;
    input.Handle(m);
    ASSERT_NE(events.pointer(PointerEventData::kMouse), nullptr);
    EXPECT_TRUE(events.pointer(PointerEventData::kMouse)->pressed);
    // Mouse positions arrive here unchanged, unlike finger positions, which are scaled and
    // shifted.
    EXPECT_EQ(events.pointer(PointerEventData::kMouse)->position, (Vec2{10, 20}));
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
