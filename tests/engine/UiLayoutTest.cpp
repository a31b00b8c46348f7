/*
 * Builds small canvas scenes and checks where rectangles land, which element a screen point hits,
 * how group alpha combines, and what geometry a partly filled image produces. Each layout or hit
 * test makes its own UiScene, changes elements through their components and, where layout has to
 * follow a change, runs a step before reading results. Expected values are in canvas units, origin
 * at the centre and y up; TopHit converts them to screen pixels for the raycast. The fill test
 * mostly works without a scene, measuring the triangle lists by area and centroid.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::UiScene;

namespace {

constexpr float kDt = 1.0f / 60;

// Folds the four canvas corners into their enclosing axis-aligned box, so the order of the corners
// does not matter. For a rotated element this would be larger than the element itself; the
// rectangles measured here are unrotated.
Rect Bounds(const RectTransform& rt) {
    auto c = rt.CanvasCorners();
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Takes the far edges rather than a width and height, so a failure names the edge that is off. The
// label tells apart the cases of a loop.
void ExpectRect(const Rect& r, float x0, float y0, float x1, float y1, const std::string& what) {
    EXPECT_NEAR(r.x, x0, 1e-3f) << what;
    EXPECT_NEAR(r.y, y0, 1e-3f) << what;
    EXPECT_NEAR(r.xMax(), x1, 1e-3f) << what;
    EXPECT_NEAR(r.yMax(), y1, 1e-3f) << what;
}

// A 400x200 panel centred at (100, 50): its rectangle spans (-100, -50) to (300, 150).
TEST(UiLayout, AnchorsPivotAndOffsets) {
    // The last four numbers are the expected edges. For "centre" the anchor is the panel's middle
    // (100, 50), the offset moves the pivot to (110, 70), and half of 50x40 on each side gives
    // 85..135 by 50..90. When the anchors are apart, sizeDelta is added to the span between them:
    // "stretched" is 400 - 20 = 380 wide, from -90 to 290.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
        float x0, y0, x1, y1;
    } cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, 85, 50, 135, 90},
        {"lower left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 40}, -95, -45, -45, -5},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, -90, -40, 290, 140},
        {"upper right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {30, 30}, 260, 110, 290, 140},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, -100, 120, 300, 150},
    };
    UiScene s;
    Object* panel = s.Add("panel", {100, 50}, {400, 200});
    for (auto& c : cases) {
        Object* o = s.engine.CreateObject(c.name, panel);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.pos);
        ExpectRect(Bounds(*rt), c.x0, c.y0, c.x1, c.y1, c.name);
    }
    // Insetting a stretched frame by its offsets (a safe-area inset at the top).
    auto* frame = panel->transform.Find("stretched")->object().GetComponent<RectTransform>();
    // Each offset is measured from its own anchor corner, so zero at the lower left reaches the
    // panel's corner (-100, -50), and -30 at the upper right lowers the top from 150 to 120.
    frame->SetOffsetMin({0, 0});
    frame->SetOffsetMax({0, -30});
    ExpectRect(Bounds(*frame), -100, -50, 300, 120, "inset");
    // Reading both back shows that setting the upper offset left the lower one alone, although
    // both are tied to the same size and position.
    EXPECT_EQ(frame->offsetMin(), (Vec2{0, 0}));
    EXPECT_EQ(frame->offsetMax(), (Vec2{0, -30}));
}

TEST(UiLayout, DirectMovesAreKeptAndScreenChangesRelayout) {
    UiScene s;
    Object* bar = s.engine.CreateObject("bar", s.root);
    auto* top = bar->AddComponent<RectTransform>();
    top->SetAnchors({0, 1}, {1, 1});
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, 80});
    top->SetAnchoredPosition({0, 0});
    Object* form = s.Add("form", {0, 0}, {300, 300});
    auto* frt = form->GetComponent<RectTransform>();

    // A slide-out moves the transform's local y; the layout takes it as the anchored position.
    tweens::LocalMoveY(form->transform, -1100, 0.5f).SetEase(Ease::Linear);
    // Fifteen steps are a quarter of a second, half of the tween, so a linear ease from 0 to -1100
    // stands at -550. The tolerance absorbs rounding in the summed step times.
    for (int i = 0; i < 15; ++i) s.engine.Step(kDt);
    EXPECT_NEAR(frt->anchoredPosition().y, -550, 0.1f);
    EXPECT_NEAR(form->transform.localPosition.y, -550, 0.1f);

    // A taller screen (5:4) with the width matched: the canvas grows in height, the bar stays on top.
    s.canvas->matchWidthOrHeight = 0;
    // Matching the width gives scale 1280 / 1280 = 1, so the canvas becomes 1024 units tall with
    // its top at 512; the 80-unit bar then spans 432 to 512.
    s.engine.ui().screenSize = {1280, 1024};
    s.engine.Step(kDt);
    EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(s.canvas->size(), (Vec2{1280, 1024}));
    ExpectRect(Bounds(*top), -640, 432, 640, 512, "bar on a tall screen");
    EXPECT_EQ(top->anchoredPosition(), (Vec2{0, 0}));
    // Twice the reference size, any match: scale 2, same canvas size, same layout in canvas units.
    s.canvas->matchWidthOrHeight = 0.5f;
    // Width and height both give a ratio of 2, so blending them equally changes nothing. The
    // canvas is 720 units tall again and the bar's top returns to 360.
    s.engine.ui().screenSize = {2560, 1440};
    s.engine.Step(kDt);
    EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), 2.0f);
    ExpectRect(Bounds(*top), -640, 280, 640, 360, "bar at twice the size");
    // The two conversions are checked at opposite corners, which catches a missing y flip or a
    // missing scale: 2560 / 2 - 640 = 640 and 360 - 1440 / 2 = -360.
    EXPECT_EQ(s.canvas->CanvasToScreen({-640, 360}), (Vec2{0, 0}));
    EXPECT_EQ(s.canvas->ScreenToCanvas({2560, 1440}), (Vec2{640, -360}));
}

// Layout runs below what changed, and finds the same places a walk of the whole tree would.
TEST(UiLayout, ChangesAreLaidOutBelowWhereTheyHappen) {
    UiScene s;
    Object* panel = s.Add("panel", {0, 0}, {400, 200});
    auto* prt = panel->GetComponent<RectTransform>();
    Object* edge = s.Add("edge", {10, 0}, {20, 20}, panel);
    auto* ert = edge->GetComponent<RectTransform>();
    ert->SetAnchors({0, 0.5f}, {0, 0.5f});
    // Set again because the anchor has moved from the panel's centre to the middle of its left
    // edge. With the panel 400 wide, local x is -200 + 10 = -190.
    ert->SetAnchoredPosition({10, 0});
    Object* hidden = s.Add("hidden", {0, 0}, {0, 0}, panel);
    auto* hrt = hidden->GetComponent<RectTransform>();
    hrt->SetAnchors({0, 0}, {1, 1});
    // Deactivated before the panel grows, so the later check covers an element that was inactive
    // during the change.
    hidden->SetActive(false);
    s.engine.Step(kDt);
    EXPECT_EQ(edge->transform.localPosition.x, -190.0f);

    // A parent that grows moves what is anchored to its edge, at the next frame; one inactive meanwhile
    // takes the new size when it comes back.
    prt->SetSizeDelta({600, 200});
    s.engine.Step(kDt);
    EXPECT_EQ(edge->transform.localPosition.x, -290.0f);
    hidden->SetActive(true);
    s.engine.Step(kDt);
    ExpectRect(Bounds(*hrt), -300, -100, 300, 100, "shown after the parent grew");

    // A direct move is kept to the bit while nothing else changes (laying out again would round it).
    edge->transform.localPosition.x = 0.3f;
    for (int i = 0; i < 3; ++i) s.engine.Step(kDt);
    EXPECT_EQ(edge->transform.localPosition.x, 0.3f);
    // The anchored position follows the direct move: the left edge is at -300, so local x 0.3 lies
    // 300.3 from the anchor.
    EXPECT_NEAR(ert->anchoredPosition().x, 300.3f, 1e-4f);

    // Moved to another parent: what stretches takes the new parent's size.
    Object* other = s.Add("other", {100, 50}, {200, 100});
    // The false argument is passed so that the element is not held at its old place. Stretched
    // over a 200x100 parent centred at (100, 50), it spans 0..200 by 0..100.
    hidden->transform.SetParent(&other->transform, false);
    s.engine.Step(kDt);
    ExpectRect(Bounds(*hrt), 0, 0, 200, 100, "moved to another parent");
}

TEST(UiLayout, CanvasGroupsMultiplyUnlessIgnoringParents) {
    UiScene s;
    Object* a = s.Add<CanvasGroup>("a", {}, {10, 10});
    Object* b = s.Add<CanvasGroup>("b", {}, {10, 10}, a);
    Object* c = s.Add("c", {}, {10, 10}, b);
    Object* d = s.Add<CanvasGroup>("d", {}, {10, 10}, b);
    a->GetComponent<CanvasGroup>()->alpha = 0.5f;
    a->GetComponent<CanvasGroup>()->interactable = false;
    b->GetComponent<CanvasGroup>()->alpha = 0.5f;
    auto* dg = d->GetComponent<CanvasGroup>();
    dg->ignoreParentGroups = true;
    dg->alpha = 0.8f;
    // c has no group of its own and takes 0.5 * 0.5 from b and a. No step runs in this test, so
    // StateFor has to reflect the current settings when called.
    EXPECT_FLOAT_EQ(CanvasGroup::StateFor(*c).alpha, 0.25f);
    EXPECT_FALSE(CanvasGroup::StateFor(*c).interactable);
    EXPECT_FLOAT_EQ(CanvasGroup::StateFor(*d).alpha, 0.8f);
    EXPECT_TRUE(CanvasGroup::StateFor(*d).interactable);
    b->GetComponent<CanvasGroup>()->SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_FLOAT_EQ(CanvasGroup::StateFor(*c).alpha, 0.5f);
}

// Relies on the first hit being the topmost, and returns "-" when nothing is hit. The conversion
// assumes the scene's initial 1280x720 screen, so a test that resizes it cannot use this helper.
std::string TopHit(UiScene& s, float x, float y) {
    std::vector<Graphic*> hits;
    s.engine.ui().Raycast(UiScene::Screen(x, y), hits);
    return hits.empty() ? "-" : hits.front()->gameObject().name;
}

TEST(UiHitTest, TopMostElementUnderThePoint) {
    UiScene s;
    Object* back = s.Add<Image>("back", {0, 0}, {600, 400});
    Object* btn = s.Add<Image>("btn", {-100, 0}, {200, 100}, back);
    s.Add<Text>("label", {0, 0}, {100, 40}, btn)->GetComponent<Text>()->raycastTarget = false;
    s.Add<Image>("over", {0, 0}, {100, 100}, back);  // later sibling: drawn above btn where they overlap
    // Covers all the tested points and is a later sibling of back, so if it took part in raycasts
    // it would hide the other results, including the "-" at (400, 0).
    s.Add<Image>("ghost", {0, 0}, {1000, 1000})->GetComponent<Image>()->raycastTarget = false;
    s.Add<Image>("hidden", {200, 100}, {100, 100}, back)->SetActive(false);
    Object* blocked = s.Add<Image, CanvasGroup>("blocked", {200, -100}, {100, 100}, back);
    blocked->GetComponent<CanvasGroup>()->blocksRaycasts = false;
    Object* inner = s.Add<Image, CanvasGroup>("inner", {20, 0}, {40, 40}, blocked);
    // inner lies within blocked but opts out of its group, so (220, -100) hits inner while (190,
    // -100), on blocked alone, falls through to back.
    inner->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    // Scaled to nothing, it must not be hit even at its exact centre, (-200, 150).
    s.Add<Image>("popping", {-200, 150}, {60, 60}, back)->transform.localScale = {0, 0};
    Object* rot = s.Add<Image>("diamond", {250, 150}, {60, 60}, back);
    // Turned by 45 degrees, the square reaches 30 * sqrt(2), about 42.4, along the axes. So (250,
    // 190) hits although it is outside the unrotated square, and (276, 176) misses although it is
    // inside.
    rot->transform.localRotation = 45;

    struct Case {
        float x, y;
        const char* expected;
    } cases[] = {
        {-150, 0, "btn"},      {-100, 0, "btn"},       {-30, 30, "over"},     {250, 0, "back"},
        {400, 0, "-"},         {200, 100, "back"},     {190, -100, "back"},   {220, -100, "inner"},
        {-200, 150, "back"},   {250, 150, "diamond"},  {250, 190, "diamond"}, {276, 176, "back"},
        {-100, 49.9f, "btn"},  {-100, 50.5f, "back"},
    };
    s.engine.Step(kDt);
    for (auto& c : cases) EXPECT_EQ(TopHit(s, c.x, c.y), c.expected) << c.x << "," << c.y;

    // Raising an element to the end of its parent's children puts it on top.
    btn->transform.SetAsLastSibling();
    // No step runs after the reordering, so raycasts have to use the current sibling order
    // straight away.
    EXPECT_EQ(TopHit(s, -30, 30), "btn");
    EXPECT_EQ(btn->transform.GetSiblingIndex(), back->transform.childCount() - 1);
    btn->transform.SetSiblingIndex(0);
    EXPECT_EQ(TopHit(s, -30, 30), "over");

    // A canvas with a higher sorting order is above, whatever the creation order.
    Object* popup = s.engine.CreateObject("Popup");
    popup->AddComponent<Canvas>()->sortingOrder = 5;
    s.Add<Image>("toast", {-100, 0}, {50, 50}, popup);
    EXPECT_EQ(TopHit(s, -100, 0), "toast");
    popup->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(TopHit(s, -100, 0), "btn");
}

// Sums half the absolute cross product of each vertex triple, so winding does not matter.
// Overlapping triangles count twice and show up as too large an area. The flag selects texture
// coordinates or positions.
double Area(const std::vector<uigeom::FillVertex>& v, bool uv) {
    double a = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vec2 p = uv ? v[i].uv : v[i].position, q = uv ? v[i + 1].uv : v[i + 1].position,
             r = uv ? v[i + 2].uv : v[i + 2].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
    }
    return a;
}

// The plain mean of the vertices, not weighted by area, and corners shared by triangles count
// repeatedly. It is good enough to tell which side the fill lies on, not its exact centre. An
// empty list skips the loop and so the division.
Vec2 Centroid(const std::vector<uigeom::FillVertex>& v) {
    Vec2 c;
    for (auto& p : v) c = c + p.uv * (1.0f / static_cast<float>(v.size()));
    return c;
}

TEST(UiImage, FillShowsTheRightShare) {
    using M = uigeom::FillMethod;
    // Radial origin 0 starts at the bottom: a clockwise quarter fills the lower left, a
    // counterclockwise one the lower right. Origin 2 starts at the top. Amounts outside 0 to 1 are
    // clamped, so -1 draws nothing and 3 draws the whole square.
    struct Case {
        M method;
        int origin;
        bool clockwise;
        float amount;
        double area;  // of the unit square
        Vec2 centroidSide;  // sign of (centroid - 0.5) on each axis, 0 when centred
    } cases[] = {
        {M::Horizontal, 0, true, 0.25f, 0.25, {-1, 0}},  {M::Horizontal, 1, true, 0.25f, 0.25, {1, 0}},
        {M::Vertical, 0, true, 0.6f, 0.6, {0, -1}},       {M::Vertical, 1, true, 0.6f, 0.6, {0, 1}},
        {M::Radial360, 0, true, 0.125f, 0.125, {-1, -1}}, {M::Radial360, 0, true, 0.25f, 0.25, {-1, -1}},
        {M::Radial360, 0, false, 0.25f, 0.25, {1, -1}},   {M::Radial360, 2, true, 0.25f, 0.25, {1, 1}},
        {M::Radial360, 0, true, 0.5f, 0.5, {-1, 0}},      {M::Radial360, 1, true, 0.625f, 0.625, {0, 0}},
        {M::Radial360, 3, true, 1.0f, 1.0, {0, 0}},       {M::Radial360, 0, true, 0.0f, 0.0, {0, 0}},
        {M::Horizontal, 0, true, -1.0f, 0.0, {0, 0}},     {M::Horizontal, 0, true, 3.0f, 1.0, {0, 0}},
    };
    Rect r{-100, -20, 200, 40};
    std::vector<uigeom::FillVertex> v;
    for (auto& c : cases) {
        // The same vector serves all cases, so the call has to replace its contents; leftover
        // triangles would add to the next area.
        uigeom::FillTriangles(r, c.method, c.origin, c.clockwise, c.amount, v);
        EXPECT_NEAR(Area(v, true), c.area, 1e-5) << static_cast<int>(c.method) << " " << c.amount;
        // Positions must cover the same share of the 200x40 rectangle as the texture coordinates
        // do of the unit square: 0.25 gives 2000 square units.
        EXPECT_NEAR(Area(v, false), c.area * 200 * 40, 1e-2) << static_cast<int>(c.method) << " " << c.amount;
        if (v.empty() || (c.centroidSide.x == 0 && c.centroidSide.y == 0)) continue;
        Vec2 d = Centroid(v) - Vec2{0.5f, 0.5f};
        // A zero leaves that axis unchecked; otherwise the product is positive only when the signs
        // agree. For a left fill of 0.25 no u exceeds 0.25, so d.x is at most -0.25 and times -1
        // passes the 0.01 margin.
        EXPECT_TRUE(c.centroidSide.x == 0 || d.x * c.centroidSide.x > 0.01f) << c.origin << " " << c.amount;
        EXPECT_TRUE(c.centroidSide.y == 0 || d.y * c.centroidSide.y > 0.01f) << c.origin << " " << c.amount;
    }
    // On the component: a simple image ignores the amount.
    UiScene s;
    auto* img = s.Add<Image>("bar", {}, {200, 40})->GetComponent<Image>();
    img->SetFillAmount(0.3f);
    img->FillGeometry(v);
    EXPECT_NEAR(Area(v, true), 1.0, 1e-5);
    // The amount is not set again: the 0.3 given while the image was simple has to be kept and
    // take effect once the type changes.
    img->imageType = Image::Type::Filled;
    img->FillGeometry(v);
    EXPECT_NEAR(Area(v, true), 0.3, 1e-5);
}

}  // namespace
