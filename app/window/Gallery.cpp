/*
 * Shows the content's skeletons and sprites as engine objects: a grid page, a single item, a stage
 * or a crowd. The constructor lists the items and makes one camera; each view then replaces the
 * root object through Clear and builds its figures beneath the new one. The grid, single and stage
 * views note their figures in shown_, which DrawLabels reads to write the names. page_ and crowd_
 * tell it which view is up.
 */
#include "app/window/Gallery.h"

#include <algorithm>
#include <cmath>

#include "app/window/GalleryFigure.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/Graphics.h"

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 4, kRows = 2;
constexpr float kTop = 56, kLabel = 44;  // title band, name band under each cell (pixels)
constexpr float kW = engine::Camera::kScreenWidth, kH = engine::Camera::kScreenHeight;
// Pages use 100 px per unit with the world's origin at the top-left corner of the screen.
constexpr float kPageZoom = 100;

// Resource names below `dir`, subfolders included ("monsters/Shambler").
std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened gives an end iterator and so an empty list.
    for (auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json")
            out.push_back(fs::relative(e.path(), dir).replace_extension().generic_string());
    // Directory order is not fixed; sorting keeps each item on the same page from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

Gallery::Gallery(engine::Engine& engine, const fs::path& content) : engine_(engine) {
    // Skeletons are added first and so fill the first grid pages.
    for (auto& n : Names(content / "skeletons")) items_.push_back({"skeletons/" + n, true});
    for (auto& n : Names(content / "sprites")) {
        items_.push_back({"sprites/" + n, false});
        hasStage_ |= n == "Board";
    }
    // Made without the gallery's root as parent, so Clear leaves it standing between views.
    engine::Object* cam = engine_.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    camera_ = cam;
}

// Rounds up: 17 items at 8 a page make (17 + 7) / 8 = 3 pages, and a stage adds one. No items
// still count as one page, which keeps the clamp in ShowPage valid.
int Gallery::pageCount() const {
    return (hasStage_ ? 1 : 0) + std::max(1, static_cast<int>((items_.size() + kColumns * kRows - 1) / (kColumns * kRows)));
}

void Gallery::Clear() {
    if (root_) engine_.Destroy(root_.get());
    // The entries point to figures of the old root, so they go with it.
    shown_.clear();
    root_ = engine_.CreateObject("Gallery");
}

// Only skeletons get a GalleryFigure, which is why DrawLabels tests for one. Size and place are
// left to the caller.
engine::Object* Gallery::Make(const Item& item, engine::Object* parent) {
    engine::Object* o = engine_.CreateObject(item.path, parent);
    if (item.skeleton) {
        auto* s = o->AddComponent<engine::SkeletonAnimation>();
        s->skeleton = item.path;
        o->AddComponent<GalleryFigure>();
    } else {
        o->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteRef{item.path};
    }
    return o;
}

void Gallery::ShowPage(int page) {
    crowd_ = false;
    page_ = std::clamp(page, 0, pageCount() - 1);
    Clear();
    if (hasStage_ && page_ == 0) return ShowStage();
    // With a stage in front, page 1 is the first page of the grid and starts at item 0.
    int itemPage = page_ - (hasStage_ ? 1 : 0);
    auto* cam = camera_->GetComponent<engine::Camera>();
    cam->orthographicSize = kH / 2 / kPageZoom;
    cam->backgroundColor = {0.16f, 0.2f, 0.17f, 1};
    // Half a screen right and down puts the world's origin in the top left corner; y therefore
    // runs negative down the page.
    camera_->transform.localPosition = {kW / 2 / kPageZoom, -kH / 2 / kPageZoom, -10};
    float cellW = kW / kColumns, cellH = (kH - kTop) / kRows;
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Page 2, cell 3 is item 2 * 8 + 3 = 19. The last page stops where the items end and
        // leaves its other cells blank.
        size_t at = static_cast<size_t>(itemPage * kColumns * kRows + i);
        if (at >= items_.size()) break;
        float cx = cellW * (static_cast<float>(i % kColumns) + 0.5f);
        float top = kTop + cellH * static_cast<float>(i / kColumns);
        Place(items_[at], cx, top + 8, cellW - 24, cellH - kLabel - 16);
    }
}

// Takes pixels, with cx the middle of the box and top its upper edge, and turns them into world
// units.
void Gallery::Place(const Item& item, float cx, float top, float boxW, float boxH) {
        float cy = top + boxH / 2;
        engine::Object* o = Make(item, root_.get());
        // Fit the figure's authored frame into the cell.
        engine::Vec2 lo{-0.5f, -0.5f}, hi{0.5f, 0.5f};
        if (item.skeleton) {
            if (auto d = engine::Skeletons(engine_).Get(engine_.resources(), item.path)) {
                lo = d->boundsMin;
                hi = d->boundsMax;
            }
        } else if (auto v = engine::VectorSprites(engine_).Get(engine_.resources(), item.path)) {
            lo = v->boundsMin;
            hi = v->boundsMax;
        }
        // The lower limit keeps a figure without width or height from dividing by zero below.
        float w = std::max(0.01f, hi.x - lo.x), h = std::max(0.01f, hi.y - lo.y);
        // The smaller ratio fits both sides and keeps the shape: 2 by 4 units in a box of 300 by
        // 200 pixels gives min(1.5, 0.5) = 0.5.
        float s = std::min(boxW / kPageZoom / w, boxH / kPageZoom / h);
        o->transform.localScale = {s, s};
        // A figure's origin need not be its middle, so the scaled middle of its bounds is taken
        // off: bounds from 0 to 2 at scale 0.5 shift it left by 0.5.
        o->transform.localPosition = {cx / kPageZoom - (lo.x + hi.x) / 2 * s, -cy / kPageZoom - (lo.y + hi.y) / 2 * s, 0};
        // The last value is the lower edge of the box, from which the labels are measured.
        shown_.push_back({item, o, cx, top + boxH});
}

bool Gallery::ShowItem(const std::string& path) {
    for (auto& item : items_) {
        if (item.path != path) continue;
        // Called for its camera and page state; Clear then removes the grid it built. An unknown
        // path returns false and leaves the current view alone.
        ShowPage(hasStage_ ? 1 : 0);
        Clear();
        Place(item, kW / 2, kTop, kW - 40, kH - kTop - kLabel - 8);
        return true;
    }
    return false;
}


void Gallery::ShowStage() {
    auto* cam = camera_->GetComponent<engine::Camera>();
    cam->orthographicSize = 2.55f;
    camera_->transform.localPosition = {0.5f, -0.35f, -10};
    Make({"sprites/Board", false}, root_.get())->GetComponent<engine::SpriteRenderer>()->sortingOrder = -100;
    // Lanes as the battle lays them out: rows 0 (top) to 4, columns 0 to 8.
    auto cell = [](int row, int col) { return engine::Vec3{-3.2f + 0.9f * static_cast<float>(col), -1.7f + 0.65f * static_cast<float>(4 - row), 0}; };
    // The first art set, where they would stand in a battle; then everything else in a grid.
    const std::pair<const char*, std::pair<int, int>> spots[] = {
        {"skeletons/plants/BellFlower", {1, 1}}, {"skeletons/SunBloom", {2, 0}}, {"skeletons/monsters/Shambler", {1, 7}}, {"skeletons/Sun", {3, 4}}};
    int n = 0;
    for (auto& item : items_) {
        if (!item.skeleton) continue;
        auto spot = std::find_if(std::begin(spots), std::end(spots), [&](auto& s) { return item.path == s.first; });
        if (spot == std::end(spots)) continue;
        int row = spot->second.first, col = spot->second.second;
        engine::Object* o = Make(item, root_.get());
        // Row 1, column 7 gives x = -3.2 + 6.3 = 3.1 and y = -1.7 + 1.95 = 0.25.
        o->transform.localPosition = cell(row, col);
        o->GetComponent<engine::SkeletonAnimation>()->meshRenderer();
        // Stage labels follow the object's own position, so the label coordinates stay 0.
        shown_.push_back({item, o, 0, 0});
        ++n;
    }
}

void Gallery::ShowCrowd(int count) {
    crowd_ = true;
    Clear();
    auto* cam = camera_->GetComponent<engine::Camera>();
    cam->orthographicSize = 2.55f;  // the battle's zoom
    cam->backgroundColor = {0.16f, 0.2f, 0.17f, 1};
    camera_->transform.localPosition = {0, 0, -10};
    // Skeletons only, since the offset below is written to the GalleryFigure that Make gives them.
    std::vector<Item> figures;
    for (auto& i : items_)
        if (i.skeleton) figures.push_back(i);
    if (figures.empty()) return;
    // Aims at a 16:9 grid: 100 figures give the root of 177.8, rounded up to 14 columns, and 8
    // rows. The minimum of 1 keeps a count of 0 from dividing by zero.
    int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 16.0 / 9.0))));
    int rows = (count + cols - 1) / cols;
    float halfW = 2.55f * kW / kH;
    for (int i = 0; i < count; ++i) {
        engine::Object* o = Make(figures[static_cast<size_t>(i) % figures.size()], root_.get());
        // Figures stand in the middle of their columns, with 0.4 units kept free at either side.
        float x = -halfW + 0.4f + (2 * halfW - 0.8f) * (static_cast<float>(i % cols) + 0.5f) / static_cast<float>(cols);
        float y = 2.55f - 0.5f - (2 * 2.55f - 0.8f) * (static_cast<float>(i / cols) + 0.5f) / static_cast<float>(rows);
        o->transform.localPosition = {x, y, 0};
        // Seven offsets from 0 to 2.22 take turns, so neighbours do not share one.
        o->GetComponent<GalleryFigure>()->offset = static_cast<float>(i % 7) * 0.37f;
    }
}

void Gallery::DrawLabels(Graphics& g) const {
    TextStyle title;
    title.size = 24;
    title.bold = true;
    title.color = {1, 0.95f, 0.75f, 1};
    title.valign = TextVAlign::Middle;
    std::string head = crowd_ ? "Gallery: " + std::to_string(engine_.objects().size()) + " objects at game zoom"
                              : "Gallery  " + std::to_string(page_ + 1) + " / " + std::to_string(pageCount()) +
                                    "    ← → turn pages · 图鉴";
    g.FillRect({0, 0, kW, kTop - 8}, {0, 0, 0, 0.35f});
    g.DrawText(head, {20, 0, kW - 40, kTop - 8}, title);
    if (crowd_) return;
    if (hasStage_ && page_ == 0) {
        TextStyle label;
        label.size = 15;
        label.align = TextAlign::Center;
        label.outline = 1.5f;
        auto* cam = camera_->GetComponent<engine::Camera>();
        for (auto& s : shown_) {
            if (!s.object) continue;
            // The label starts 0.3 units below the figure's position, turned into screen pixels.
            engine::Vec2 p = cam->WorldToScreen(s.object->transform.position() + engine::Vec3{0, -0.3f, 0});
            auto* f = s.object->GetComponent<GalleryFigure>();
            // Drops the first folder: "skeletons/plants/BellFlower" is shown as
            // "plants/BellFlower".
            std::string text = s.item.path.substr(s.item.path.find('/') + 1) + (f ? "\n" + f->current() : "");
            g.DrawText(text, {p.x - 80, p.y, 160, 40}, label);
        }
        return;
    }
    TextStyle name;
    name.size = 18;
    name.align = TextAlign::Center;
    name.color = {1, 1, 1, 1};
    TextStyle anim = name;
    anim.size = 15;
    anim.color = {0.75f, 0.9f, 0.7f, 1};
    float cellW = kW / kColumns;
    for (auto& s : shown_) {
        // Long paths shrink to fit their cell.
        TextStyle fit = name;
        while (fit.size > 11 && g.text().Measure(s.item.path, fit).x > cellW - 10) fit.size -= 1;
        // The name and the animation below it end 44 pixels under the box, the height of the label
        // band.
        g.DrawText(s.item.path, {s.cx - cellW / 2, s.cy + 4, cellW, 22}, fit);
        if (!s.object) continue;
        if (auto* f = s.object->GetComponent<GalleryFigure>())
            g.DrawText(f->current(), {s.cx - cellW / 2, s.cy + 24, cellW, 20}, anim);
    }
}
