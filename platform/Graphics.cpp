#include "platform/Graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Camera.h"

namespace {

Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

Graphics::Graphics(SDL_Renderer* renderer, engine::Resources& resources)
    : renderer_(renderer), resources_(resources), text_(renderer, fonts_), cache_(renderer) {
    fonts_.Load();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name) == "software") {
        compositor_ = std::make_unique<Compositor>(renderer_, static_cast<int>(engine::Camera::kScreenWidth),
                                                   static_cast<int>(engine::Camera::kScreenHeight));
        cache_.SetCompositor(compositor_.get());
    }
    std::vector<std::string> errors;
    softDot_ = engine::VectorSprite::FromShapes(
        nlohmann::json::parse(R"([{"type": "circle", "radius": 0.5,
            "fill": {"radial": [[0, 0], 0.5], "stops": [[0, "#ffffffff"], [0.45, "#ffffffc0"], [1, "#ffffff00"]]}}])"),
        "soft dot", "shapes", errors);
}

void Graphics::BeginWorld(engine::Color bg) {
    if (compositor_) return compositor_->Begin(bg);
    SDL_SetRenderDrawColor(renderer_, To8(bg.r), To8(bg.g), To8(bg.b), 255);
    SDL_RenderClear(renderer_);
}

void Graphics::EndWorld() {
    if (compositor_) compositor_->End();
}

Graphics::~Graphics() {
    for (auto& [k, t] : fillTargets_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, s] : pngs_)
        if (s) SDL_FreeSurface(s);
}

bool Graphics::IsPng(std::string_view path) {
    return path.size() > 4 && (path.substr(path.size() - 4) == ".png" || path.substr(path.size() - 4) == ".PNG");
}

std::shared_ptr<const engine::VectorSprite> Graphics::Vector(std::string_view path) {
    return engine::VectorSprites().Get(resources_, path);
}

SDL_Surface* Graphics::Picture(std::string_view path) {
    auto it = pngs_.find(path);
    if (it == pngs_.end()) {
        SDL_Surface* s = nullptr;
        if (auto file = resources_.Resolve(path)) s = IMG_Load(file->string().c_str());
        if (!s) engine::Log("cannot load picture " + std::string(path) + ": " + IMG_GetError());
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

bool Graphics::SpriteBounds(std::string_view path, engine::Vec2& min, engine::Vec2& max) {
    if (IsPng(path)) {
        SDL_Surface* s = Picture(path);
        if (!s) return false;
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

void Graphics::DrawSpriteInRect(std::string_view path, SDL_FRect rect, engine::Color tint, Fill fill) {
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (fill.method == Fill::Method::Full) amount = 1;
    if (amount <= 0 || rect.w <= 0 || rect.h <= 0) return;
    if (fill.method == Fill::Method::Radial && amount < 1) return DrawRadialFill(path, rect, tint, fill);
    SDL_Rect clip{};
    bool clipped = false;
    if (amount < 1) {
        SDL_FRect part = rect;
        if (fill.method == Fill::Method::Horizontal) {
            part.w = rect.w * amount;
            if (fill.reverse) part.x = rect.x + rect.w - part.w;
        } else {
            part.h = rect.h * amount;
            if (!fill.reverse) part.y = rect.y + rect.h - part.h;  // vertical fills rise from the bottom
        }
        clip = {static_cast<int>(std::floor(part.x)), static_cast<int>(std::floor(part.y)),
                static_cast<int>(std::ceil(part.x + part.w) - std::floor(part.x)),
                static_cast<int>(std::ceil(part.y + part.h) - std::floor(part.y))};
        clipped = true;
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    engine::Vec2 lo, hi;
    if (SpriteBounds(path, lo, hi) && hi.x > lo.x && hi.y > lo.y) {
        float sx = rect.w / (hi.x - lo.x), sy = rect.h / (hi.y - lo.y);
        engine::Affine2 m{sx, 0, 0, -sy, rect.x - lo.x * sx, rect.y + hi.y * sy};
        DrawSprite(path, m, tint);
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

void Graphics::DrawRadialFill(std::string_view path, SDL_FRect rect, engine::Color tint, Fill fill) {
    // Draw the whole picture into a texture once per size, then show a pie of it.
    int w = static_cast<int>(std::ceil(rect.w)), h = static_cast<int>(std::ceil(rect.h));
    std::string key = std::string(path) + "@" + std::to_string(w) + "x" + std::to_string(h);
    auto it = fillTargets_.find(key);
    if (it == fillTargets_.end()) {
        Texture t;
        t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        t.w = w;
        t.h = h;
        if (t.texture) {
            SDL_Texture* before = SDL_GetRenderTarget(renderer_);
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(renderer_, t.texture);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            DrawSpriteInRect(path, SDL_FRect{0, 0, static_cast<float>(w), static_cast<float>(h)}, {1, 1, 1, 1});
            SDL_SetRenderTarget(renderer_, before);
        }
        it = fillTargets_.emplace(key, t).first;
    }
    if (!it->second.texture) return;
    // A fan from the centre, starting at the top, clockwise unless reversed.
    constexpr float kPi = 3.14159265358979323846f;
    float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    int steps = std::max(2, static_cast<int>(std::ceil(amount * 48)));
    SDL_Color c{To8(tint.r), To8(tint.g), To8(tint.b), To8(tint.a)};
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    v.push_back({{cx, cy}, c, {0.5f, 0.5f}});
    for (int i = 0; i <= steps; ++i) {
        float a = amount * 2 * kPi * static_cast<float>(i) / static_cast<float>(steps) * (fill.reverse ? -1.0f : 1.0f);
        float dx = std::sin(a), dy = -std::cos(a);
        // Walk to the rectangle's edge along the ray.
        float t = 1 / std::max(std::fabs(dx), std::fabs(dy)) * 0.5f;
        float u = 0.5f + dx * t, w2 = 0.5f + dy * t;
        v.push_back({{rect.x + u * rect.w, rect.y + w2 * rect.h}, c, {u, w2}});
        if (i > 0) idx.insert(idx.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(renderer_, it->second.texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}
