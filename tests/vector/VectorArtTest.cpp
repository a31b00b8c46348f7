#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/vector/Bitmap.h"
#include "engine/vector/Rasterizer.h"
#include "engine/vector/VectorSprite.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr float kPi = 3.14159265f;

// Parses `text` and builds the sprite; the result is null when the shapes are broken. Callers that
// don't pass `errors` have the messages dropped into a local list.
std::shared_ptr<const VectorSprite> Shapes(const char* text, std::vector<std::string>* errors = nullptr) {
    std::vector<std::string> local;
    auto sprite = VectorSprite::FromShapes(json::parse(text), "test.json", "shapes", errors ? *errors : local);
    return sprite;
}

// Draws the picture at `scale` pixels per unit, centred in a square bitmap of `size` pixels.
Rasterizer Draw(const VectorSprite& s, float scale, int size) {
    Rasterizer r(size, size);
    // The y scale is negative because shapes have y pointing up while bitmap rows run downwards.
    // At scale 100 and size 100 the point (0.3, 0.3) lands on pixel position (80, 20).
    r.Draw(s, Affine2{scale, 0, 0, -scale, size / 2.0f, size / 2.0f}, {1, 1, 1, 1});
    return r;
}

// Sums alpha over the bitmap. For an opaque shape on an empty bitmap this approximates its area in
// pixels, since an edge pixel that is half covered adds 0.5.
double Coverage(const Rasterizer& r) {
    double sum = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) sum += r.At(x, y)[3];
    return sum;
}

TEST(VectorArt, FilledShapesCoverTheirArea) {
    struct Case {
        const char* shapes;
        double area;  // in pixels at 100 px per unit
    };
    // The areas follow from the shapes at 100 pixels per unit. The rounded rectangle loses its
    // corners: 2400 - 0.858 * 100 = 2314. The line is a 60 by 10 bar plus two round caps that form
    // one circle of radius 5. A stroke is centred on the outline, so a width of 4 pixels grows the
    // circle's radius from 30 to 32.
    const Case cases[] = {
        {R"([{"type": "circle", "radius": 0.3, "fill": "#ff0000"}])", kPi * 30 * 30},
        {R"([{"type": "ellipse", "radius": [0.4, 0.2], "rotation": 30, "fill": "#ff0000"}])", kPi * 40 * 20},
        {R"([{"type": "rect", "size": [0.6, 0.4], "radius": 0.1, "fill": "#ff0000"}])", 60 * 40 - (4 - kPi) * 10 * 10},
        // An L: concave, so ear clipping must not fill the notch.
        {R"([{"type": "polygon", "points": [[-0.3, -0.3], [0.3, -0.3], [0.3, -0.1], [-0.1, -0.1], [-0.1, 0.3], [-0.3, 0.3]], "fill": "#ff0000"}])",
         60 * 20 + 20 * 40},
        {R"([{"type": "line", "points": [[-0.3, 0], [0.3, 0]], "stroke": "#ff0000", "width": 0.1}])", 60 * 10 + kPi * 5 * 5},
        {R"([{"type": "circle", "radius": 0.3, "fill": "#ff0000", "stroke": "#000000", "width": 0.04}])", kPi * 32 * 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shapes);
        auto s = Shapes(c.shapes);
        ASSERT_NE(s, nullptr);
        // The 1.5% tolerance allows for curves and soft edges; for the first circle, of area 2827,
        // it is about 42 pixels.
        EXPECT_NEAR(Coverage(Draw(*s, 100, 100)), c.area, c.area * 0.015);
    }
    // The notch of the L stays empty.
    auto l = Shapes(cases[3].shapes);
    // Index 3 is the L in the table above, so keep the two in step when adding cases. Pixel (70,
    // 30) has its centre at (0.205, 0.195) in shape units, well inside the notch.
    EXPECT_EQ(Draw(*l, 100, 100).At(70, 30)[3], 0.0f);
}

TEST(VectorArt, TranslucentShapesBlendExactlyOnceInside) {
    // Many triangles meet inside a circle and a rounded rectangle: none of their shared edges may
    // leave a gap or blend twice.
    auto s = Shapes(R"([{"type": "circle", "center": [-0.2, 0], "radius": 0.25, "fill": "#ffffff80"},
                         {"type": "rect", "center": [0.25, 0], "size": [0.4, 0.6], "radius": 0.12, "fill": "#ffffff80"}])");
    ASSERT_NE(s, nullptr);
    Rasterizer r = Draw(*s, 100, 120);
    // Alpha 0x80 is 128 / 255, about 0.502. A pixel blended twice would reach 0.502 + 0.498 *
    // 0.502 = 0.752, and a gap would fall below 0.502, so both show up clearly.
    float alpha = 128 / 255.0f;
    int wrong = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            // Pixel centre relative to the circle's centre, which lies at x = 60 - 0.2 * 100 = 40,
            // y = 60.
            float cx = x + 0.5f - 40, cy = y + 0.5f - 60;
            // The radius is 25 pixels; testing up to 23 keeps the soft rim out.
            bool inCircle = cx * cx + cy * cy < 23 * 23;
            // The rectangle covers x 65 to 105 and y 30 to 90 with corners of 12 pixels. The
            // tested block stays 2 pixels inside the sides and between the corners, which end at y
            // 42 and 78.
            bool inRect = x >= 67 && x < 103 && y >= 44 && y < 76;
            if ((inCircle || inRect) && std::fabs(r.At(x, y)[3] - alpha) > 1e-4) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    // Large and off the pixel grid, where rounding on the fan's shared edges shows most.
    auto big = Shapes(R"([{"type": "circle", "center": [0.013, 0.021], "radius": 0.37, "fill": "#ffffff80"}])");
    // The fractional origin puts the centre at about (217.07, 199.25). With a radius of 0.37 * 520
    // = 192.4 the circle still fits in the 420 pixel bitmap.
    const float scale = 520, ox = 210.31f, oy = 210.17f;
    Rasterizer b(420, 420);
    b.Draw(*big, Affine2{scale, 0, 0, -scale, ox, oy}, {1, 1, 1, 1});
    wrong = 0;
    for (int y = 0; y < 420; ++y)
        for (int x = 0; x < 420; ++x) {
            // The centre is shifted by the shape's own offset, with y subtracted because of the
            // flip; 3 pixels are taken off the radius to leave out the soft rim.
            float cx = x + 0.5f - (ox + 0.013f * scale), cy = y + 0.5f - (oy - 0.021f * scale), rr = 0.37f * scale - 3;
            if (cx * cx + cy * cy < rr * rr && std::fabs(b.At(x, y)[3] - alpha) > 1e-4) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(VectorArt, BandsOfAPictureHoldExactlyItsPixels) {
    // Gradients, translucency and edges off the pixel grid, cut into bands of 7 rows (the last one
    // shorter): every band's pixels are the whole picture's, bit for bit.
    auto s = Shapes(R"([{"type": "circle", "center": [0.013, 0.021], "radius": 0.37,
                          "fill": {"radial": [[0, 0], 0.5], "stops": [[0, "#ff8000ff"], [1, "#0040ff40"]]}},
                         {"type": "rect", "center": [0.1, -0.05], "size": [0.5, 0.3], "radius": 0.1, "fill": "#20c04080"}])");
    ASSERT_NE(s, nullptr);
    const Affine2 m{97.3f, 0, 0, -97.3f, 50.31f, 50.17f};
    Rasterizer whole(100, 100);
    whole.Draw(*s, m, {1, 1, 1, 1});
    std::vector<uint32_t> expected(100 * 100), banded(100 * 100, 0xdeadbeef);
    Bitmap::Premultiply(whole, expected.data());
    for (int row = 0; row < 100; row += 7) {
        Rasterizer band(100, std::min(7, 100 - row), row);
        band.Draw(*s, m, {1, 1, 1, 1});
        Bitmap::Premultiply(band, banded.data() + row * 100);
    }
    EXPECT_EQ(banded, expected);
    EXPECT_GT(Coverage(whole), 1000);  // the picture is really there
}

TEST(VectorArt, GradientsReachTheirStopColours) {
    auto lin = Shapes(R"([{"type": "rect", "size": [1, 0.2], "fill": {"linear": [[-0.5, 0], [0.5, 0]], "stops": [[0, "#ff0000"], [1, "#0000ff"]]}}])");
    Rasterizer r = Draw(*lin, 100, 110);
    // The rectangle spans x 5 to 105. The centre of column 7 is 2.5 pixels in, so red is about
    // 0.975 there, just within the tolerance; column 102 mirrors this for blue.
    EXPECT_NEAR(r.At(7, 55)[0], 1, 0.03);
    EXPECT_NEAR(r.At(102, 55)[2], 1, 0.03);
    EXPECT_NEAR(r.At(55, 55)[0], 0.5, 0.03);
    auto rad = Shapes(R"([{"type": "circle", "radius": 0.5, "fill": {"radial": [[0, 0], 0.5], "stops": [[0, "#ffffffff"], [1, "#ffffff00"]]}}])");
    Rasterizer g = Draw(*rad, 100, 110);
    EXPECT_NEAR(g.At(55, 55)[3], 1, 0.05);
    // The centre of pixel (55, 30) is about 24.5 pixels from the middle of a 50 pixel radius, so
    // alpha is near 1 - 0.49 = 0.51.
    EXPECT_NEAR(g.At(55, 30)[3], 0.5, 0.06);
    // At 47.5 of 50 pixels out about 0.05 of the alpha is left.
    EXPECT_LT(g.At(55, 7)[3], 0.06);
}

TEST(VectorArt, EdgesAreSoftAndOnePixelWide) {
    // 49 pixels wide and centred on 50, the square runs from 25.5 to 74.5, which puts its edges in
    // the middle of a pixel.
    auto s = Shapes(R"([{"type": "rect", "size": [0.49, 0.49], "fill": "#000000"}])");
    Rasterizer r = Draw(*s, 100, 100);
    // The edge at x = 25.5 runs through the centre of pixel column 25: half covered.
    EXPECT_EQ(r.At(24, 50)[3], 0.0f);
    EXPECT_NEAR(r.At(25, 50)[3], 0.5f, 0.01);
    // The very next column is already full, so the soft edge does not spread beyond one pixel.
    EXPECT_FLOAT_EQ(r.At(26, 50)[3], 1.0f);
}

TEST(VectorArt, BrokenShapesNameFileAndField) {
    struct Case {
        const char* shapes;
        const char* expect;
    };
    // Each case breaks one rule, and the expected text holds the path to the field, with the
    // shape's index, as well as the reason.
    const Case cases[] = {
        {R"({"type": "circle"})", "test.json: shapes: expected a list of shapes"},
        {R"([{"type": "star", "fill": "#ffffff"}])", "shapes[0].type: expected circle, ellipse, rect, polygon or line"},
        {R"([{"type": "circle", "fill": "#ffffff"}])", "shapes[0].radius: missing"},
        {R"([{"type": "circle", "radius": 1}])", "shapes[0].fill: a shape needs a fill or a stroke"},
        {R"([{"type": "circle", "radius": 1, "fill": "red"}])", "shapes[0].fill: expected a colour or a gradient"},
        {R"([{"type": "polygon", "points": [[0, 0], [1, 1]], "fill": "#ffffff"}])", "shapes[0].points: needs at least 3 points"},
        {R"([{"type": "line", "points": [[0, 0], [1, 1]], "stroke": "#ffffff"}])", "shapes[0].width: missing"},
        {R"([{"type": "rect", "size": [1, 1], "fill": {"linear": [[0, 0], [1, 0]], "stops": [[0.5, "#ffffff"], [0.2, "#000000"]]}}])",
         "shapes[0].fill.stops: offsets must rise within 0..1"},
        {R"([{"type": "circle", "radius": 1, "fill": "#ffffff", "smooth": "yes"}])", "shapes[0].smooth: expected true or false"},
        {R"([{"type": "circle", "radius": 1, "fill": "#ffffff", "glow": 1}])", "shapes[0].glow: unknown key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shapes);
        std::vector<std::string> errors;
        EXPECT_EQ(Shapes(c.shapes, &errors), nullptr);
        bool found = false;
        // A substring search over the whole list, so the expected message may carry a prefix and
        // need not come first.
        for (auto& e : errors) found |= e.find(c.expect) != std::string::npos;
        EXPECT_TRUE(found) << (errors.empty() ? "no error" : errors[0]);
        // The check without triangles (skeleton attachments) finds exactly the same problems.
        std::vector<std::string> checked;
        EXPECT_FALSE(VectorSprite::CheckShapes(json::parse(c.shapes), "test.json", "shapes", checked));
        // Compares text, number and order of the messages, so a rule added to one of the two entry
        // points must appear in the other as well.
        EXPECT_EQ(checked, errors);
    }
}

TEST(VectorArt, BitmapCompositesOverAFrameAndClipsAtItsEdges) {
    // Premultiplied half-transparent red and an opaque green run.
    std::vector<uint32_t> px = {0x80800000u, 0xff00ff00u, 0xff00ff00u, 0x00000000u};
    Bitmap b(4, 1, px);
    // The fourth pixel has alpha 0 and is not counted.
    EXPECT_EQ(b.visiblePixels(), 3u);
    std::vector<uint32_t> frame(3 * 2, 0xff0000ffu);
    // At (0, 1) the four pixel row starts at frame[3]; its fourth pixel falls off the right edge
    // of the three pixel wide frame.
    b.CompositeOnto(frame.data(), 3, 2, 3, 0, 1);
    // Red is already multiplied by its alpha and stays 0x80; blue keeps 255 * (255 - 128) / 255 =
    // 127, or 0x7f. The mask leaves the frame's alpha byte out of the comparison.
    EXPECT_EQ(frame[3] & 0xffffff, 0x80007fu);  // red over blue, rounded down
    EXPECT_EQ(frame[4] & 0xffffff, 0x00ff00u);
    EXPECT_EQ(frame[0], 0xff0000ffu);  // other rows untouched
    // Partly or wholly outside: only the overlap changes, nothing outside is touched.
    b.CompositeOnto(frame.data(), 3, 2, 3, -1, 0);
    EXPECT_EQ(frame[0] & 0xffffff, 0x00ff00u);
    EXPECT_EQ(frame[2], 0xff0000ffu);
    b.CompositeOnto(frame.data(), 3, 2, 3, 5, 5);
    b.CompositeOnto(frame.data(), 3, 2, 3, -9, -9);
    // Straight alpha for textures undoes the premultiplication.
    EXPECT_EQ(b.Straight()[0], 0x80ff0000u);
}

// One bitmap serves every tint. A colour tint gives what rasterizing in that colour gave; a fade fades
// the picture as one, so its overlapping shapes do not show through each other.
TEST(VectorArt, TintedCompositesColourAsRasterizingInTheTintAndFadeThePictureAsOne) {
    auto dot = Shapes(R"([{"type": "circle", "radius": 0.5,
        "fill": {"radial": [[0, 0], 0.5], "stops": [[0, "#ffffffff"], [0.45, "#ffffffc0"], [1, "#ffffff00"]]}},
        {"type": "rect", "center": [0.2, 0], "size": [0.3, 0.2], "fill": "#3080ff"}])");
    Affine2 m{36, 0, 0, -36, 20, 20};
    Rasterizer plain(40, 40);
    plain.Draw(*dot, m, {1, 1, 1, 1});
    Bitmap once = Bitmap::From(plain);
    EXPECT_LT(once.bytes(), 40u * 40u * 4u);  // the empty corners are not kept
    auto channels = [](uint32_t p, int c) { return static_cast<int>((p >> c) & 255); };
    const uint32_t ground = 0xff406020u;
    for (Color tint : {Color{1, 0.4f, 0.2f, 1}, Color{0.6f, 0.9f, 1, 1}, Color{0, 0, 0, 1}}) {
        Rasterizer tinted(40, 40);
        tinted.Draw(*dot, m, tint);
        Bitmap baked = Bitmap::From(tinted);
        std::vector<uint32_t> a(48 * 48, ground), b = a;
        for (int shift : {0, 5}) {  // twice, overlapping
            once.CompositeOnto(a.data(), 48, 48, 48, 2 + shift, 3, tint);
            baked.CompositeOnto(b.data(), 48, 48, 48, 2 + shift, 3);
        }
        int worst = 0;
        for (size_t i = 0; i < a.size(); ++i)
            for (int c = 0; c < 24; c += 8) worst = std::max(worst, std::abs(channels(a[i], c) - channels(b[i], c)));
        EXPECT_LE(worst, 2) << "tint " << tint.r << " " << tint.g << " " << tint.b;
    }
    std::vector<uint32_t> whole(48 * 48, ground);
    once.CompositeOnto(whole.data(), 48, 48, 48, 2, 3);
    for (float alpha : {0.35f, 0.7f, 0.02f}) {
        std::vector<uint32_t> faded(48 * 48, ground);
        once.CompositeOnto(faded.data(), 48, 48, 48, 2, 3, {1, 1, 1, alpha});
        int worst = 0;
        for (size_t i = 0; i < faded.size(); ++i)
            for (int c = 0; c < 24; c += 8) {
                float expected = static_cast<float>(channels(ground, c)) + alpha * static_cast<float>(channels(whole[i], c) - channels(ground, c));
                worst = std::max(worst, static_cast<int>(std::lround(std::fabs(expected - static_cast<float>(channels(faded[i], c))))));
            }
        EXPECT_LE(worst, 2) << "alpha " << alpha;
    }
}

}  // namespace
