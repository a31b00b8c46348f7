/*
 * Draws engine UI objects through CanvasRenderer into an SDL software surface and checks the
 * resulting pixels. The fixture holds an engine with a root canvas, and the tests hang elements on
 * it with Add, call Draw once, then probe the surface with At. Expected colours follow from
 * drawing over opaque black. The last test draws the same rectangles a second time as raw
 * triangles and compares the two pictures byte by byte.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/CanvasRenderer.h"
#include "platform/Graphics.h"
#include "platform/TtfTextMeasurer.h"

using namespace engine;

namespace {

// Draws the interface into a 1280x720 software surface over a black background.
class CanvasDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // RGBA32 names a byte order, not a packed integer, so At can read red, green, blue and
        // alpha as bytes 0 to 3 on any platform.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        graphics = std::make_unique<Graphics>(sdl, engine);
        root->AddComponent<Canvas>();
    }
    // Teardown runs against the order of creation: `graphics` was built on the renderer, and the
    // renderer draws into the surface, so each goes before what it depends on.
    void TearDown() override {
        graphics.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // Without a parent the element hangs directly on the canvas. With one, `pos` is relative to
    // that parent.
    Object* Add(const std::string& name, Vec2 pos, Vec2 size, Color color, Object* parent = nullptr) {
        Object* o = engine.CreateObject(name, parent ? parent : root);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        o->AddComponent<Image>()->color = color;
        return o;
    }
    void Draw() {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        renderer.Draw(engine, *graphics);
        // SDL may queue draw commands; presenting flushes them, so the surface's pixels are up to
        // date when At reads them.
        SDL_RenderPresent(sdl);
        if (const char* file = std::getenv("LANEHOLD_UI_SCREENSHOT")) IMG_SavePNG(surface, file);
    }
    // Canvas units (centre origin, y up) to the surface's pixel.
    SDL_Color At(float x, float y) const {
        // At(-400, 200) reads pixel (240, 160). Nothing is clamped, so x must stay within -640 to
        // 639 and y within -359 to 360, or the read leaves the buffer.
        int px = static_cast<int>(640 + x), py = static_cast<int>(360 - y);
        // Rows are `pitch` bytes apart, which SDL allows to be more than width times 4.
        auto* p = static_cast<Uint8*>(surface->pixels) + py * surface->pitch + px * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // Declared before `root`, whose initializer creates an object in it.
    Engine engine{{std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"}};
    Object* root = engine.CreateObject("Canvas");
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Graphics> graphics;
    CanvasRenderer renderer;
};

// The tolerance of 3 levels absorbs rounding in blending and colour conversion.
void ExpectColor(SDL_Color c, int r, int g, int b, const char* what) {
    EXPECT_NEAR(c.r, r, 3) << what;
    EXPECT_NEAR(c.g, g, 3) << what;
    EXPECT_NEAR(c.b, b, 3) << what;
}

TEST_F(CanvasDrawing, ImagesFillsGroupsAndOrder) {
    Add("red", {-400, 200}, {200, 100}, {1, 0, 0, 1});
    Object* bar = Add("bar", {0, 200}, {400, 40}, {0, 1, 0, 1});
    auto* fill = bar->GetComponent<Image>();
    fill->imageType = Image::Type::Filled;
    // The bar spans x -200 to 200, so half of it ends at 0; the probes at -100 and 100 sit in the
    // middle of each half.
    fill->SetFillAmount(0.5f);  // from the left
    Object* pie = Add("pie", {400, 200}, {100, 100}, {0, 0, 1, 1});
    auto* radial = pie->GetComponent<Image>();
    radial->imageType = Image::Type::Filled;
    radial->fillMethod = uigeom::FillMethod::Radial360;
    radial->fillOrigin = 2;  // from the top, clockwise
    // A quarter turn clockwise from the top covers the upper right quadrant. Around the centre
    // (400, 200) that holds (425, 225) but neither (425, 175) nor (375, 225).
    radial->SetFillAmount(0.25f);
    Object* faded = Add("faded", {-400, -100}, {200, 100}, {1, 1, 1, 1});
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // White at half alpha over black gives 128, and the child's own half alpha over that gives
    // about 191. The probe at x -470 avoids the child, which reaches only 25 units from the
    // centre.
    Add("child", {0, 0}, {50, 50}, {1, 1, 1, 1}, faded);  // inherits the group's alpha
    Add("below", {0, -100}, {200, 100}, {1, 0, 0, 1});
    // Covers x -50 to 150, while `below` covers -100 to 100: x -80 shows only the lower one, x 0
    // lies in both.
    Add("above", {50, -100}, {200, 100}, {0, 0, 1, 1});  // later sibling: on top
    Add("gone", {400, -100}, {100, 100}, {1, 1, 1, 1})->transform.localScale = {0, 0};
    Add("off", {400, -250}, {100, 100}, {1, 1, 1, 1})->SetActive(false);
    Object* diamond = Add("diamond", {-200, -250}, {100, 100}, {1, 1, 0, 1});
    diamond->transform.localRotation = 45;
    Draw();

    ExpectColor(At(-400, 200), 255, 0, 0, "plain image");
    ExpectColor(At(-510, 200), 0, 0, 0, "outside it");
    ExpectColor(At(-100, 200), 0, 255, 0, "filled half");
    ExpectColor(At(100, 200), 0, 0, 0, "unfilled half");
    ExpectColor(At(425, 225), 0, 0, 255, "first quarter of the sweep");
    ExpectColor(At(375, 225), 0, 0, 0, "last quarter");
    ExpectColor(At(425, 175), 0, 0, 0, "second quarter");
    ExpectColor(At(-470, -100), 128, 128, 128, "half alpha");
    // Alpha applies to each element: the child blends over its already faded parent.
    ExpectColor(At(-400, -100), 191, 191, 191, "child of the group");
    ExpectColor(At(-80, -100), 255, 0, 0, "below, uncovered");
    ExpectColor(At(0, -100), 0, 0, 255, "covered by the later sibling");
    ExpectColor(At(400, -100), 0, 0, 0, "scaled to nothing");
    ExpectColor(At(400, -250), 0, 0, 0, "inactive");
    // Turned by 45 degrees, the corner reaches about 70.7 units above the centre. Unrotated, the
    // square would end at 50 and this point would be black.
    ExpectColor(At(-200, -250 + 65), 255, 255, 0, "rotated corner reaches up");
    ExpectColor(At(-200 + 55, -250 + 55), 0, 0, 0, "rotated away");
    // Counts red, bar, pie, faded, child, below, above and diamond.
    EXPECT_EQ(renderer.drawnCount(), 8);  // not the one scaled to nothing, nor the inactive one
}

TEST_F(CanvasDrawing, SpritesAndTextsDraw) {
    Object* sun = Add("sun", {-300, 0}, {200, 200}, {1, 1, 1, 1});
    sun->GetComponent<Image>()->sprite.path = "sprites/Sun";
    Object* half = Add("halfSun", {0, 0}, {200, 200}, {1, 1, 1, 1});
    auto* hs = half->GetComponent<Image>();
    hs->sprite.path = "sprites/Sun";
    hs->imageType = Image::Type::Filled;
    hs->SetFillAmount(0.5f);
    TtfTextMeasurer measurer(graphics->fonts());
    // The engine is handed a pointer to a local object, so it must be reset before the test
    // returns; it also has to stay set through Draw, which lays out the text.
    engine.ui().SetMeasurer(&measurer);
    Object* label = engine.CreateObject("label", root);
    auto* rt = label->AddComponent<RectTransform>();
    rt->SetSizeDelta({400, 120});
    rt->SetAnchoredPosition({350, 0});
    auto* text = label->AddComponent<Text>();
    text->text = "关卡 3\nLEVEL 3";
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    Draw();
    engine.ui().SetMeasurer(nullptr);

    SDL_Color core = At(-300, 0);  // the sun's warm core
    EXPECT_GT(core.r, 240);
    EXPECT_GT(core.g, 180);
    EXPECT_LT(core.b, 140);
    // Counts bright samples on a grid with a step of 2 units, upper bounds excluded. For example
    // (-60, -40) to (0, 40) takes 30 by 40 = 1200 samples. Only red is tested, which is enough for
    // bright shapes on black.
    auto lit = [&](float x0, float y0, float x1, float y1) {
        int n = 0;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2)
                if (At(x, y).r > 128) ++n;
        return n;
    };
    EXPECT_GT(lit(-60, -40, 0, 40), 100) << "left half of the filled sun";
    // Starts at 10 rather than 0 to stay clear of the edge where the fill ends.
    EXPECT_EQ(lit(10, -100, 100, 100), 0) << "right half stays empty";
    // Two lines centred on y 0 put one above and one below it; the gap from -5 to 5 keeps each
    // count to its own line.
    int top = lit(200, 5, 500, 60), bottom = lit(200, -60, 500, -5);
    EXPECT_GT(top, 50) << "Chinese line";
    EXPECT_GT(bottom, 50) << "English line";
    EXPECT_EQ(lit(200, 80, 500, 200), 0) << "nothing above the text block";
}

}  // namespace

// Plain rectangles are fills; they must cover the very pixels the two triangles did, at any fraction.
TEST_F(CanvasDrawing, PlainRectanglesCoverThePixelsTheirTrianglesWould) {
    // Centre and size in canvas units, chosen for awkward edges: fractional on several sides,
    // whole-pixel x edges (625 to 656), a width under one pixel, and a bottom edge at 720.2, just
    // past the surface.
    const float cases[][4] = {{-300.3f, 100.7f, 40.6f, 20.2f}, {0.5f, 0.5f, 31.0f, 9.5f}, {200.49f, -100.51f, 0.8f, 7.3f},
                              {-600.9f, -330.2f, 60.0f, 60.0f}};
    std::vector<SDL_Vertex> triangles;
    for (auto& c : cases) {
        Add("plain", {c[0], c[1]}, {c[2], c[3]}, {0.2f, 0.6f, 1, 0.8f});
        // Canvas y points up and surface y down, so y1 is the lower edge. The first case gives x
        // 319.4 to 360 and y 249.2 to 269.4.
        float x0 = 640 + c[0] - c[2] / 2, x1 = x0 + c[2], y1 = 360 - c[1] + c[3] / 2, y0 = y1 - c[3];
        // The same colour as the images in bytes: 0.2, 0.6, 1 and 0.8 times 255.
        SDL_Color col{51, 153, 255, 204};
        for (auto [x, y] : {std::pair{x0, y1}, {x0, y0}, {x1, y0}, {x0, y1}, {x1, y0}, {x1, y1}})
            triangles.push_back({{x, y}, col, {0, 0}});
    }
    Draw();
    // Copied because the second pass draws over the same surface.
    std::vector<Uint8> filled(static_cast<Uint8*>(surface->pixels), static_cast<Uint8*>(surface->pixels) + surface->pitch * 720);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    // Without a texture SDL blends geometry by the renderer's current draw blend mode, so this
    // pass depends on the state Draw leaves behind.
    SDL_RenderGeometry(sdl, nullptr, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
    SDL_RenderPresent(sdl);
    // Blending may round a level apart; coverage may not differ at all.
    const auto* drawn = static_cast<Uint8*>(surface->pixels);
    int differing = 0;
    // A byte counts if it is zero in just one picture, or if the values are more than 3 apart: 0
    // against 1 counts, 100 against 103 does not. The chosen colour leaves no channel at zero
    // where it is drawn, so coverage shows in all of them.
    for (size_t i = 0; i < filled.size(); ++i) differing += (filled[i] == 0) != (drawn[i] == 0) || std::abs(filled[i] - drawn[i]) > 3;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(std::count(filled.begin(), filled.end(), 0), 0);
}
