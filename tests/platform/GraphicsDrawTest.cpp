#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../TempDir.h"
#include "engine/Engine.h"
#include "engine/render/ArtAhead.h"
#include "platform/CanvasRenderer.h"
#include "platform/Graphics.h"

namespace fs = std::filesystem;

namespace {

// A software renderer on a hidden 1280x720 window of the dummy driver, over a small content folder holding a
// vector square, a white square whose right half an orange rectangle covers, and a 20x20 PNG (left half
// red, right half blue).
struct GraphicsDraw : testing::Test {
    TempDir temp;
    const fs::path& dir = temp.path();
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::Engine> world;  // the content the pictures come from

    void SetUp() override {
        fs::create_directories(dir / "sprites");
        fs::create_directories(dir / "pictures");
        std::ofstream(dir / "sprites/Square.json") << R"({"shapes": [{"type": "rect", "size": [1, 1], "fill": "#ff8000"}]})";
        std::ofstream(dir / "sprites/Covered.json") << R"({"shapes": [{"type": "rect", "size": [1, 1], "fill": "#ffffff"},
            {"type": "rect", "center": [0.25, 0], "size": [0.5, 1], "fill": "#ff8000"}]})";
        SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                static_cast<Uint32*>(png->pixels)[y * 20 + x] = SDL_MapRGBA(png->format, x < 10 ? 255 : 0, 0, x < 10 ? 0 : 255, 255);
        IMG_SavePNG(png, (dir / "pictures/Half.png").c_str());
        SDL_FreeSurface(png);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("t", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, 0);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_RenderSetLogicalSize(renderer, 1280, 720);
        world = std::make_unique<engine::Engine>(engine::Engine::Config{dir});
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The colour at canvas pixel (x, y) of what was drawn.
    SDL_Color At(int x, int y) {
        Uint32 p = 0;
        SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &p, 4);
        const auto* b = reinterpret_cast<const Uint8*>(&p);
        return {b[0], b[1], b[2], b[3]};
    }
    std::vector<Uint32> Frame() {
        std::vector<Uint32> px(1280 * 720);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), 1280 * 4);
        return px;
    }
};

TEST_F(GraphicsDraw, WorldPicturesLandWhereTheirMapPutsThemTinted) {
    Graphics g(renderer, *world);
    EXPECT_TRUE(g.compositing());
    g.BeginWorld({0, 0, 0, 1});
    // A unit square 100 px wide centred at (300, 200); a half-tinted one at (700, 200); the PNG
    // (20 px = 0.2 units) at 1000 px per unit, turned half way round, centred at (500, 500).
    g.DrawSprite("sprites/Square", engine::Affine2{100, 0, 0, -100, 300, 200}, {1, 1, 1, 1});
    g.DrawSprite("sprites/Square", engine::Affine2{100, 0, 0, -100, 700, 200}, {0, 1, 1, 0.5f});
    g.DrawSprite("pictures/Half.png", engine::Affine2::TRS({500, 500}, 180, {1000, -1000}), {1, 1, 1, 1});
    g.EndWorld();
    SDL_Color a = At(300, 200), b = At(700, 200), outside = At(300, 320);
    EXPECT_EQ(a.r, 255);
    EXPECT_NEAR(a.g, 128, 2);
    EXPECT_NEAR(b.r, 0, 2);
    EXPECT_NEAR(b.g, 64, 3);
    EXPECT_EQ(outside.r, 0);
    // Turned round, the red half is on the right.
    SDL_Color left = At(440, 500), right = At(560, 500);
    EXPECT_GT(left.b, 200);
    EXPECT_LT(left.r, 40);
    EXPECT_GT(right.r, 200);
    EXPECT_EQ(g.pictureCache().entries(), 2u);  // the tinted square is the plain one's bitmap, tinted as copied
    // The same picture at the same turn and scale comes from the cache.
    g.BeginWorld({0, 0, 0, 1});
    g.DrawSprite("sprites/Square", engine::Affine2{100, 0, 0, -100, 310, 210}, {1, 1, 1, 1});
    g.EndWorld();
    EXPECT_EQ(g.pictureCache().built(), 2u);
    // Drawn through the renderer, the bitmap gives way to a texture; composited again, it is made anew.
    g.DrawSprite("sprites/Square", engine::Affine2{100, 0, 0, -100, 310, 210}, {1, 1, 1, 1});
    g.BeginWorld({0, 0, 0, 1});
    g.DrawSprite("sprites/Square", engine::Affine2{100, 0, 0, -100, 900, 500}, {1, 1, 1, 1});
    g.EndWorld();
    EXPECT_EQ(g.pictureCache().built(), 3u);
    EXPECT_EQ(At(900, 500).r, 255);
    // A missing picture draws nothing and does not throw.
    g.DrawSprite("sprites/Nothing", engine::Affine2{}, {1, 1, 1, 1});
    g.DrawSprite("pictures/Nothing.png", engine::Affine2{}, {1, 1, 1, 1});
}

TEST_F(GraphicsDraw, AFadingPictureFadesAsAWholeWithoutItsHiddenShapesShowingThrough) {
    Graphics g(renderer, *world);
    // Composited into the world's frame, and copied by the renderer: half faded over black, the covered
    // half shows orange alone, as a flat picture would, not the white under it.
    for (bool composited : {true, false}) {
        SCOPED_TRACE(composited ? "composited" : "through the renderer");
        if (composited) g.BeginWorld({0, 0, 0, 1});
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        if (!composited) SDL_RenderClear(renderer);
        g.DrawSprite("sprites/Covered", engine::Affine2{100, 0, 0, -100, 300, 200}, {1, 1, 1, 0.5f});
        if (composited) g.EndWorld();
        // (Tints go in steps of 1/31, so half is 16/31.)
        SDL_Color white = At(270, 200), covered = At(330, 200);
        EXPECT_NEAR(white.r, 132, 4);
        EXPECT_NEAR(white.b, 132, 4);
        EXPECT_NEAR(covered.r, 132, 4);
        EXPECT_NEAR(covered.g, 66, 4);
        EXPECT_LE(covered.b, 3);
    }
}

TEST_F(GraphicsDraw, TheCacheKeepsItsBudgetReusingANeighbourOnceFull) {
    Graphics g(renderer, *world);
    auto square = g.Vector("sprites/Square");
    auto turned = [](float degrees) { return engine::Affine2::TRS({300, 300}, degrees, {20, -20}); };
    size_t one = 0;
    {
        PictureCache probe(renderer);
        probe.Draw(square, turned(0), {1, 1, 1, 1});
        one = probe.bytes();
    }
    PictureCache cache(renderer, one * 3 + one / 10);  // room for three 20 px squares
    for (float degrees : {0, 10, 20}) cache.Draw(square, turned(degrees), {1, 1, 1, 1});
    EXPECT_EQ(cache.built(), 3u);
    // Full: a degree away is a fraction of a pixel at the corners, so the neighbour stands in.
    cache.Draw(square, turned(21), {1, 0.5f, 0.5f, 1});
    EXPECT_EQ(cache.built(), 3u);
    EXPECT_EQ(cache.reused(), 1u);
    // Nothing near 45 degrees: the least recently used (0 first) go for its larger bitmap, and 0 comes
    // back built anew.
    cache.Draw(square, turned(45), {1, 1, 1, 1});
    EXPECT_LE(cache.bytes(), cache.budget());
    cache.Draw(square, turned(0), {1, 1, 1, 1});
    EXPECT_EQ(cache.built(), 5u);
    EXPECT_LE(cache.bytes(), cache.budget());
}

TEST_F(GraphicsDraw, ALargePictureChangingSizeIsStretchedUntilItSettles) {
    Graphics g(renderer, *world);
    auto square = g.Vector("sprites/Square");
    auto sized = [](float px) { return engine::Affine2{px, 0, 0, -px, 640, 360}; };
    PictureCache& cache = g.pictureCache();
    g.BeginWorld({0, 0, 0, 1});
    cache.Draw(square, sized(500), {1, 1, 1, 1});
    g.EndWorld();
    EXPECT_EQ(cache.built(), 1u);
    // Zooming: each frame a new size, drawn from the one bitmap.
    for (float px : {520.0f, 545.0f, 570.0f}) {
        g.BeginWorld({0, 0, 0, 1});
        cache.Draw(square, sized(px), {1, 1, 1, 1});
        g.EndWorld();
    }
    EXPECT_EQ(cache.built(), 1u);
    EXPECT_GT(At(640 + 270, 360).r, 200) << "stretched to the size asked for";
    EXPECT_EQ(At(640 + 300, 360).r, 0);
    // Settled at a size for a second frame: rasterized there.
    g.BeginWorld({0, 0, 0, 1});
    cache.Draw(square, sized(570), {1, 1, 1, 1});
    g.EndWorld();
    EXPECT_EQ(cache.built(), 2u);
    // Small pictures are rasterized at once.
    g.BeginWorld({0, 0, 0, 1});
    cache.Draw(square, sized(40), {1, 1, 1, 1});
    cache.Draw(square, sized(44), {1, 1, 1, 1});
    g.EndWorld();
    EXPECT_EQ(cache.built(), 4u);
}

TEST_F(GraphicsDraw, OnceAFrameHasRasterizedItsSharePicturesWithACachedSizeAreStretchedForIt) {
    Graphics g(renderer, *world);
    auto square = g.Vector("sprites/Square");
    auto sized = [](float px) { return engine::Affine2{px, 0, 0, -px, 200, 360}; };
    PictureCache& cache = g.pictureCache();
    g.BeginWorld({0, 0, 0, 1});
    cache.Draw(square, sized(60), {1, 1, 1, 1});
    g.EndWorld();
    // A frame that swells a panel: a new picture spends its share, so the square asked at 90 px is
    // stretched from its 60 px bitmap; a PNG seen for the first time has nothing to stretch from.
    g.BeginWorld({0, 0, 0, 1});
    cache.Draw(square, engine::Affine2{240, 0, 0, -240, 900, 360}, {1, 1, 1, 1});
    cache.Draw(square, sized(90), {1, 1, 1, 1});
    g.DrawSprite("pictures/Half.png", engine::Affine2{1000, 0, 0, -1000, 500, 600}, {1, 1, 1, 1});
    g.EndWorld();
    EXPECT_EQ(cache.built(), 3u);
    EXPECT_GT(At(200 + 43, 360).r, 200) << "stretched to the size asked for";
    EXPECT_EQ(At(200 + 48, 360).r, 0);
    EXPECT_GT(At(495, 600).r, 200);
    // Held at that size into a fresh frame: its own bitmap, the pixels of a cache that never stretched.
    g.BeginWorld({0, 0, 0, 1});
    cache.Draw(square, sized(90), {1, 1, 1, 1});
    g.EndWorld();
    EXPECT_EQ(cache.built(), 4u);
    std::vector<Uint32> settled = Frame();
    Graphics fresh(renderer, *world);
    fresh.BeginWorld({0, 0, 0, 1});
    fresh.pictureCache().Draw(fresh.Vector("sprites/Square"), sized(90), {1, 1, 1, 1});
    fresh.EndWorld();
    EXPECT_EQ(Frame(), settled);
}

TEST_F(GraphicsDraw, APicturePreparedAheadIsReadyForItsFirstDrawWithTheSamePixels) {
    auto sized = [](float px) { return engine::Affine2{px, 0, 0, -px, 640, 360}; };
    std::vector<Uint32> direct;
    {
        Graphics g(renderer, *world);
        g.BeginWorld({0, 0, 0, 1});
        g.pictureCache().Draw(g.Vector("sprites/Square"), sized(600), {1, 1, 1, 1});
        g.EndWorld();
        direct = Frame();
    }
    Graphics g(renderer, *world);
    PictureCache& cache = g.pictureCache();
    auto square = g.Vector("sprites/Square");
    cache.Prepare(square, sized(600));
    cache.Prepare(square, sized(600));
    EXPECT_EQ(cache.preparing(), 1u);
    // 604 rows, 32 a frame.
    int frames = 0;
    for (; cache.preparing() > 0 && frames < 30; ++frames) {
        EXPECT_EQ(cache.built(), 0u);
        g.BeginWorld({0, 0, 0, 1});
        g.EndWorld();
    }
    EXPECT_EQ(frames, 19);
    EXPECT_EQ(cache.built(), 1u);
    g.BeginWorld({0, 0, 0, 1});
    cache.Draw(square, sized(600), {1, 1, 1, 1});
    g.EndWorld();
    EXPECT_EQ(cache.built(), 1u);
    EXPECT_TRUE(Frame() == direct);
    // Drawn before it is ready, it is finished there and then, once.
    cache.Prepare(square, sized(300));
    g.BeginWorld({0, 0, 0, 1});
    cache.Draw(square, sized(300), {1, 1, 1, 1});
    g.EndWorld();
    EXPECT_EQ(cache.built(), 2u);
    EXPECT_EQ(cache.preparing(), 0u);
    EXPECT_EQ(At(640 + 140, 360).r, 255);
    // What would not fit the budget is left to its draw.
    PictureCache small(renderer, 1000);
    small.Prepare(square, sized(600));
    EXPECT_EQ(small.preparing(), 0u);
}

TEST_F(GraphicsDraw, ABackdropNamedAheadIsPreparedOverTheWholeScreen) {
    Graphics g(renderer, *world);
    CanvasRenderer canvas;
    engine::ArtAhead& ahead = engine::ArtAhead::Of(*world);
    ahead.NameBackdrop("sprites/Square");
    ahead.NameBackdrop("sprites/Square");
    ahead.NameBackdrop("sprites/Square", {1280, 320});  // a strip across the view
    canvas.Draw(*world, g);
    EXPECT_EQ(g.pictureCache().preparing(), 2u);
    EXPECT_TRUE(ahead.TakeBackdrops().empty());
    for (int i = 0; i < 23 + 11; ++i) g.pictureCache().NextFrame();
    EXPECT_EQ(g.pictureCache().built(), 2u);
    g.DrawSpriteInRect("sprites/Square", SDL_FRect{0, 0, 1280, 720}, {1, 1, 1, 1});
    g.DrawSpriteInRect("sprites/Square", SDL_FRect{0, 400, 1280, 320}, {1, 1, 1, 1});
    EXPECT_EQ(g.pictureCache().built(), 2u);
}

}  // namespace
