/*
 * Draws the listed interface graphics with SDL, in the order the interface system gives them. Draw
 * works out a tint and a matrix from local units to screen pixels for a graphic, then passes both
 * to the code for images, texts or skeletons. Whole sprites go straight to Graphics, while partly
 * filled ones are cut from a snapshot texture kept between frames. The list, fill and vertex
 * vectors are members reused from call to call, so their contents last only until the next use.
 */
#include "platform/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/ArtAhead.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "platform/Graphics.h"

namespace {

// Snapshots kept for filled pictures (one per picture and size); beyond this they are made again.
constexpr size_t kSnapshotLimit = 64;
constexpr int kMaxSnapshotSide = 2048;

Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

engine::Color Multiply(engine::Color a, engine::Color b, float alpha) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha};
}

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// The screen rectangle that two triangles cover when they make one with sides along the screen's axes.
bool UprightRect(const std::vector<engine::uigeom::FillVertex>& fill, const engine::Affine2& m, SDL_FRect& out) {
    if (fill.size() != 6 || m.b != 0 || m.c != 0) return false;
    float lx = 1e30f, ly = 1e30f, hx = -1e30f, hy = -1e30f;
    for (auto& v : fill) {
        engine::Vec2 p = m.Apply(v.position);
        lx = std::min(lx, p.x), ly = std::min(ly, p.y), hx = std::max(hx, p.x), hy = std::max(hy, p.y);
    }
    float area = 0;
    for (size_t i = 0; i < fill.size(); i += 3) {
        engine::Vec2 p[3];
        for (size_t k = 0; k < 3; ++k) {
            p[k] = m.Apply(fill[i + k].position);
            // Exact comparison works because the extremes came from the same Apply on the same
            // points. A corner halfway along an edge, as a slanted cut gives, fails here.
            if ((p[k].x != lx && p[k].x != hx) || (p[k].y != ly && p[k].y != hy)) return false;
        }
        area += std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) / 2;
    }
    // Corners only, and no half drawn twice.
    if (std::fabs(area - (hx - lx) * (hy - ly)) > 1e-3f * (1 + area)) return false;
    out = {lx, ly, hx - lx, hy - ly};
    return true;
}

}  // namespace

CanvasRenderer::~CanvasRenderer() {
    for (auto& [k, t] : snapshots_)
        if (t) SDL_DestroyTexture(t);
}

engine::Affine2 CanvasRenderer::LocalToScreen(const engine::Transform& t, const engine::Canvas& canvas) {
    auto at = [&](engine::Vec2 p) {
        engine::Vec3 world = t.TransformPoint(p);
        return canvas.CanvasToScreen(canvas.transform().InverseTransformPoint(world).xy());
    };
    // An affine map is fixed by where it sends the origin and the two unit points: the differences
    // are its columns and the origin's image is the shift.
    engine::Vec2 o = at({0, 0}), x = at({1, 0}) - o, y = at({0, 1}) - o;
    return {x.x, x.y, y.x, y.y, o.x, o.y};
}

void CanvasRenderer::Draw(engine::Engine& engine, Graphics& g) {
    // Textures belong to the renderer that made them, so a new renderer starts with an empty cache
    // and has its kind looked up again.
    if (owner_ != g.sdl()) {
        for (auto& [k, t] : snapshots_)
            if (t) SDL_DestroyTexture(t);
        snapshots_.clear();
        owner_ = g.sdl();
        SDL_RendererInfo info{};
        software_ = SDL_GetRendererInfo(owner_, &info) == 0 && std::string_view(info.name) == "software";
    }
    drawn_ = 0;
    // The backdrops of a screen about to open, made ready while this one shows.
    for (const engine::ArtAhead::Backdrop& b : engine::ArtAhead::Of(engine).TakeBackdrops()) {
        engine::Vec2 size = b.size.x > 0 && b.size.y > 0 ? b.size : engine.ui().screenSize;
        g.PrepareSpriteInRect(b.sprite, SDL_FRect{0, 0, size.x, size.y});
    }
    engine.ui().Collect(list_);
    for (auto& d : list_) {
        engine::Color color = Multiply(d.graphic->color, d.graphic->tint, d.group.alpha);
        // At 0.0019 the 8-bit alpha would be 0.48, which rounds to 0, so skipping loses nothing
        // visible.
        if (color.a <= 0.002f) continue;
        engine::Affine2 m = LocalToScreen(d.graphic->transform(), *d.canvas);
        if (std::fabs(m.a * m.d - m.b * m.c) < 1e-8f) continue;  // scaled to nothing
        if (auto* image = dynamic_cast<engine::Image*>(d.graphic)) DrawImage(*image, m, color, g);
        else if (auto* text = dynamic_cast<engine::Text*>(d.graphic)) DrawText(*text, m, color, g);
        else if (auto* figure = dynamic_cast<engine::SkeletonGraphic*>(d.graphic)) {
            engine::Affine2 local;
            const engine::Skeleton* pose = figure->Pose(local);
            if (!pose) continue;
            g.DrawSkeleton(*pose, m * local, color);
        } else {
            continue;
        }
        ++drawn_;
    }
}

SDL_Texture* CanvasRenderer::Snapshot(const std::string& path, int w, int h, Graphics& g) {
    std::string key = path + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (auto it = snapshots_.find(key); it != snapshots_.end()) return it->second;
    // The whole cache goes at once, so a returned texture is only good until the next call;
    // DrawImage uses it straight away.
    if (snapshots_.size() >= kSnapshotLimit) {
        for (auto& [k, t] : snapshots_)
            if (t) SDL_DestroyTexture(t);
        snapshots_.clear();
    }
    SDL_Renderer* r = g.sdl();
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (t) {
        // Drawing may already be going into another target, so that one is put back afterwards.
        // The clear matters because a new target texture has undefined contents, and the sprite is
        // drawn untinted so that one snapshot serves different colours.
        SDL_Texture* before = SDL_GetRenderTarget(r);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(r, t);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        g.DrawSpriteInRect(path, SDL_FRect{0, 0, static_cast<float>(w), static_cast<float>(h)}, {1, 1, 1, 1});
        SDL_SetRenderTarget(r, before);
    }
    // A failed creation is stored as null too, so it is not tried again until the cache is
    // emptied.
    snapshots_[key] = t;
    return t;
}

void CanvasRenderer::DrawImage(const engine::Image& image, const engine::Affine2& m, engine::Color color,
                               Graphics& g) {
    engine::RectTransform* rt = image.rectTransform();
    if (!rt) return;
    engine::Rect r = rt->rect();
    bool partial = image.imageType == engine::Image::Type::Filled && image.fillAmount < 1;
    if (!image.sprite.empty() && !partial) {
        // The picture's own frame stretched over the rectangle.
        engine::Vec2 lo, hi;
        if (!g.SpriteBounds(image.sprite.path, lo, hi) || hi.x <= lo.x || hi.y <= lo.y) return;
        float sx = r.width / (hi.x - lo.x), sy = r.height / (hi.y - lo.y);
        // Maps lo to the rectangle's near corner and hi to its far one. For bounds -1 to 1 and a
        // rectangle at 10 with width 100, the scale is 50 and the shift 60, giving 10 and 110.
        engine::Affine2 frame{sx, 0, 0, sy, r.x - lo.x * sx, r.y - lo.y * sy};
        g.DrawSprite(image.sprite.path, m * frame, color);
        return;
    }
    image.FillGeometry(fill_);
    if (fill_.empty()) return;
    SDL_FRect box;
    if (image.sprite.empty() && UprightRect(fill_, m, box)) {
        // A plain rectangle is a fill, which every renderer does far faster than two triangles. The
        // software renderer's triangles cover whole pixels from the truncated corners: so does its fill.
        if (software_) box = {std::floor(box.x), std::floor(box.y), std::floor(box.x + box.w) - std::floor(box.x),
                              std::floor(box.y + box.h) - std::floor(box.y)};
        // Rounding can leave nothing: a sliver from 10.2 to 10.7 becomes 10 to 10, width 0, while
        // 10.6 to 15.4 becomes 10 to 15.
        if (box.w > 0 && box.h > 0) g.FillRect(box, color);
        return;
    }
    SDL_Texture* texture = nullptr;
    if (!image.sprite.empty()) {
        // The length of a transformed axis gives pixels per local unit even when the element is
        // turned, so 100 units at scale 1.5 make 150 pixels and the snapshot matches its size on
        // screen.
        int w = std::clamp(static_cast<int>(std::ceil(Length(m.a, m.b) * r.width)), 1, kMaxSnapshotSide);
        int h = std::clamp(static_cast<int>(std::ceil(Length(m.c, m.d) * r.height)), 1, kMaxSnapshotSide);
        texture = Snapshot(image.sprite.path, w, h, g);
        if (!texture) return;
    }
    SDL_Color c{To8(color.r), To8(color.g), To8(color.b), To8(color.a)};
    vertices_.clear();
    for (auto& v : fill_) {
        engine::Vec2 p = m.Apply(v.position);
        vertices_.push_back({{p.x, p.y}, c, {v.uv.x, 1 - v.uv.y}});  // textures run top down
    }
    SDL_RenderGeometry(g.sdl(), texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void CanvasRenderer::DrawText(const engine::Text& text, const engine::Affine2& m, engine::Color color, Graphics& g) {
    float sx = Length(m.a, m.b), sy = Length(m.c, m.d);
    // Only the column counts here, taken as the remainder by three: value 5 leaves 2, which is
    // Right.
    int column = static_cast<int>(text.alignment) % 3;
    TextStyle style;
    style.size = text.fontSize * sy;
    style.color = color;
    style.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    style.valign = TextVAlign::Top;
    style.wrap = false;
    style.bold = text.font == "bold";
    if (style.size < 1) return;
    for (auto& placed : text.PlaceLines()) {
        if (placed.line->text.empty()) continue;
        // Texts do not turn with their element: each line is drawn upright at its place.
        engine::Vec2 centre = m.Apply(placed.box.center());
        float w = placed.box.width * sx, h = placed.box.height * sy;
        // The top sits half a font size above the line's centre whatever the box height: centre
        // 100 and size 20 start at 90.
        SDL_FRect box{centre.x - w / 2, centre.y - style.size / 2, w, h};
        g.DrawText(placed.line->text, box, style);
    }
}
