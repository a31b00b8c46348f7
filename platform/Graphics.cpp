/*
 * Turns resource paths, posed skeletons and rectangles into draws on the picture cache. Calls by
 * path split on the file ending: PNGs become surfaces kept in pngs_, and other paths are looked up
 * as vector sprites in the engine's cache. When the renderer draws on the CPU, a compositor is
 * attached to the picture cache and takes over the world's frame, so world drawing belongs between
 * BeginWorld and EndWorld.
 */
#include "platform/Graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorJson.h"
#include "platform/DrawsOnTheCpu.h"

namespace {

// Without the clamp a channel above 1 would wrap round: 1.2 gives 306, which is 50 in eight bits.
// Halves round up, so 0.5 becomes 128.
Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

Graphics::Graphics(SDL_Renderer* renderer, engine::Engine& engine)
    : renderer_(renderer),
      resources_(engine.resources()),
      vectorSprites_(engine::VectorSprites(engine)),
      text_(renderer, fonts_),
      cache_(renderer) {
    // The result is not needed here: Load logs a missing face itself, and pictures draw without
    // fonts.
    fonts_.Load();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Drawn on the CPU, compositing the world in memory is several times faster than copying picture by picture.
    if (DrawsOnTheCpu(renderer_)) {
        compositor_ = std::make_unique<Compositor>(renderer_, static_cast<int>(engine::Camera::kScreenWidth),
                                                   static_cast<int>(engine::Camera::kScreenHeight));
        cache_.SetCompositor(compositor_.get());
    }
    std::vector<std::string> errors;
    // Radius 0.5 gives the diameter of 1. The white fill fades from opaque at the centre, through
    // about 75% at 0.45 of the radius, to nothing at the rim.
    softDot_ = engine::VectorSprite::FromShapes(
        nlohmann::json::parse(R"([{"type": "circle", "radius": 0.5,
            "fill": {"radial": [[0, 0], 0.5], "stops": [[0, "#ffffffff"], [0.45, "#ffffffc0"], [1, "#ffffff00"]]}}])"),
        "soft dot", "shapes", errors);
}

// The cache moves to its next frame on both paths. With a compositor the renderer is not cleared
// here, since the background goes to the compositor.
void Graphics::BeginWorld(engine::Color bg) {
    cache_.NextFrame();
    if (compositor_) return compositor_->Begin(bg);
    SDL_SetRenderDrawColor(renderer_, To8(bg.r), To8(bg.g), To8(bg.b), 255);
    SDL_RenderClear(renderer_);
}

void Graphics::EndWorld() {
    if (compositor_) compositor_->End();
}

Graphics::~Graphics() {
    // Failed loads are stored as null, hence the check.
    for (auto& [k, s] : pngs_)
        if (s) SDL_FreeSurface(s);
}

// Only an all-lower or all-upper ending counts; "a.Png" is looked up as a vector picture.
bool Graphics::IsPng(std::string_view path) {
    return path.size() > 4 && (path.substr(path.size() - 4) == ".png" || path.substr(path.size() - 4) == ".PNG");
}

std::shared_ptr<const engine::VectorSprite> Graphics::Vector(std::string_view path) {
    return vectorSprites_.Get(resources_, path);
}

SDL_Surface* Graphics::Picture(std::string_view path) {
    auto it = pngs_.find(path);
    if (it == pngs_.end()) {
        SDL_Surface* s = nullptr;
        if (auto file = resources_.RegularFile(path)) s = IMG_Load(file->string().c_str());
        if (!s) engine::LogWarning("cannot load picture " + std::string(path) + ": " + IMG_GetError());
        // A failure is stored as well, so a broken picture is neither read nor logged again. The
        // surface stays owned by pngs_, and callers must not free it.
        it = pngs_.emplace(std::string(path), s).first;
    }
    return it->second;
}

void Graphics::DrawVector(const std::shared_ptr<const engine::VectorSprite>& sprite, const engine::Affine2& m, engine::Color tint) {
    cache_.Draw(sprite, m, tint);
}

void Graphics::DrawSprite(std::string_view path, const engine::Affine2& m, engine::Color tint) {
    if (path.empty()) return;
    if (IsPng(path)) {
        if (SDL_Surface* s = Picture(path)) cache_.DrawSurface(s, kPngPixelsPerUnit, m, tint);
        return;
    }
    if (auto v = Vector(path)) DrawVector(v, m, tint);
}

void Graphics::DrawSkeleton(const engine::Skeleton& pose, const engine::Affine2& m, engine::Color tint) {
    const auto& data = pose.data();
    cache_.DrawingFigure(true);
    for (size_t i = 0; i < pose.slots.size(); ++i) {
        const auto& slot = pose.slots[i];
        // A negative index means that the slot shows nothing, and a fully transparent slot would
        // leave no mark.
        if (slot.attachment < 0 || slot.color.a <= 0) continue;
        const auto& sd = data.slots[i];
        const auto& att = sd.attachments[static_cast<size_t>(slot.attachment)];
        // Read from right to left: attachment to bone, bone to skeleton, skeleton to screen.
        engine::Affine2 am = m * pose.bones[static_cast<size_t>(sd.bone)].world * att.local;
        engine::Color colour = tint * slot.color;
        if (auto shapes = att.Shapes()) DrawVector(shapes, am, colour);
        else DrawSprite(att.sprite, am, colour);
    }
    cache_.DrawingFigure(false);
}

bool Graphics::SpriteBounds(std::string_view path, engine::Vec2& min, engine::Vec2& max) {
    if (IsPng(path)) {
        SDL_Surface* s = Picture(path);
        if (!s) return false;
        // The frame is centred on the origin: 200x100 pixels give (-1, -0.5) to (1, 0.5).
        max = {static_cast<float>(s->w) / kPngPixelsPerUnit / 2, static_cast<float>(s->h) / kPngPixelsPerUnit / 2};
        min = {-max.x, -max.y};
        return true;
    }
    auto v = Vector(path);
    if (!v) return false;
    min = v->boundsMin;
    max = v->boundsMax;
    return true;
}

void Graphics::FillRect(SDL_FRect rect, engine::Color c) {
    SDL_SetRenderDrawColor(renderer_, To8(c.r), To8(c.g), To8(c.b), To8(c.a));
    SDL_RenderFillRectF(renderer_, &rect);
}

// Pictures have y up and the screen has y down, hence the negative y scale. A frame from (-1,
// -0.5) to (1, 0.5) in a rectangle at (10, 20) of 200x50 gets scales 100 and 50 and offset (110,
// 45), so its top edge, y 0.5, lands on 20. Empty rectangles and frames are refused, which keeps
// the divisions from meeting zero.
bool Graphics::RectMap(std::string_view path, SDL_FRect rect, engine::Affine2& out) {
    if (rect.w <= 0 || rect.h <= 0) return false;
    engine::Vec2 lo, hi;
    if (!SpriteBounds(path, lo, hi) || hi.x <= lo.x || hi.y <= lo.y) return false;
    float sx = rect.w / (hi.x - lo.x), sy = rect.h / (hi.y - lo.y);
    out = engine::Affine2{sx, 0, 0, -sy, rect.x - lo.x * sx, rect.y + hi.y * sy};
    return true;
}

void Graphics::DrawSpriteInRect(std::string_view path, SDL_FRect rect, engine::Color tint) {
    engine::Affine2 m;
    if (RectMap(path, rect, m)) DrawSprite(path, m, tint);
}

void Graphics::PrepareSprite(std::string_view path, const engine::Affine2& m) {
    if (path.empty() || IsPng(path)) return;
    if (auto v = Vector(path)) cache_.Prepare(v, m);
}

void Graphics::PrepareSpriteInRect(std::string_view path, SDL_FRect rect) {
    engine::Affine2 m;
    // PNGs are turned away before RectMap, which would load the file just to learn its size.
    if (!IsPng(path) && RectMap(path, rect, m)) PrepareSprite(path, m);
}
