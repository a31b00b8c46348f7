#include "platform/Graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/render/ArtLibrary.h"

namespace {

Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

Graphics::Graphics(SDL_Renderer* renderer, engine::Resources& resources)
    : renderer_(renderer), resources_(resources), text_(renderer, fonts_) {
    fonts_.Load();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Graphics::~Graphics() {
    for (auto* m : {&pictures_, &fillTargets_})
        for (auto& [k, t] : *m)
            if (t.texture) SDL_DestroyTexture(t.texture);
}

bool Graphics::IsPng(std::string_view path) {
    return path.size() > 4 && (path.substr(path.size() - 4) == ".png" || path.substr(path.size() - 4) == ".PNG");
}

std::shared_ptr<const engine::VectorSprite> Graphics::Vector(std::string_view path) {
    return engine::VectorSprites().Get(resources_, path);
}

SDL_Texture* Graphics::Picture(std::string_view path, int& w, int& h) {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) {
        Texture t;
        if (auto file = resources_.Resolve(path)) {
            if (SDL_Surface* s = IMG_Load(file->string().c_str())) {
                t.texture = SDL_CreateTextureFromSurface(renderer_, s);
                t.w = s->w;
                t.h = s->h;
                SDL_FreeSurface(s);
            }
        }
        if (!t.texture) engine::Log("cannot load picture " + std::string(path) + ": " + IMG_GetError());
        else SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        it = pictures_.emplace(std::string(path), t).first;
    }
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
}

void Graphics::DrawVector(const engine::VectorSprite& sprite, const engine::Affine2& m, engine::Color tint) {
    if (sprite.indices.empty() || tint.a <= 0) return;
    // Half a screen pixel in the picture's own units, for the soft edge.
    float scale = m.MeanScale();
    if (scale <= 1e-6f) return;
    float k = 0.5f / scale;
    scratch_.resize(sprite.vertices.size());
    tint = {std::clamp(tint.r, 0.0f, 1.0f), std::clamp(tint.g, 0.0f, 1.0f), std::clamp(tint.b, 0.0f, 1.0f),
            std::clamp(tint.a, 0.0f, 1.0f)};
    bool plain = tint.r == 1 && tint.g == 1 && tint.b == 1 && tint.a == 1;
    for (size_t i = 0; i < sprite.vertices.size(); ++i) {
        const auto& v = sprite.vertices[i];
        float x = v.pos.x + v.fringe.x * k, y = v.pos.y + v.fringe.y * k;
        SDL_Vertex& o = scratch_[i];
        o.position = {m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty};
        if (plain) o.color = {v.r, v.g, v.b, v.a};
        else
            o.color = {static_cast<Uint8>(v.r * tint.r), static_cast<Uint8>(v.g * tint.g), static_cast<Uint8>(v.b * tint.b),
                       static_cast<Uint8>(v.a * tint.a)};
        o.tex_coord = {0, 0};
    }
    SDL_RenderGeometry(renderer_, nullptr, scratch_.data(), static_cast<int>(scratch_.size()), sprite.indices.data(),
                       static_cast<int>(sprite.indices.size()));
}

void Graphics::DrawTextureQuad(SDL_Texture* t, const engine::Vec2 corners[4], const float uv[8], engine::Color tint) {
    SDL_Color c{To8(tint.r), To8(tint.g), To8(tint.b), To8(tint.a)};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, {uv[2 * i], uv[2 * i + 1]}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, idx, 6);
}

void Graphics::DrawSprite(std::string_view path, const engine::Affine2& m, engine::Color tint) {
    if (path.empty()) return;
    if (IsPng(path)) {
        int w = 0, h = 0;
        SDL_Texture* t = Picture(path, w, h);
        if (!t) return;
        float hw = static_cast<float>(w) / kPngPixelsPerUnit / 2, hh = static_cast<float>(h) / kPngPixelsPerUnit / 2;
        const engine::Vec2 c[4] = {m.Apply({-hw, hh}), m.Apply({hw, hh}), m.Apply({hw, -hh}), m.Apply({-hw, -hh})};
        const float uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
        DrawTextureQuad(t, c, uv, tint);
        return;
    }
    if (auto v = Vector(path)) DrawVector(*v, m, tint);
}

bool Graphics::SpriteBounds(std::string_view path, engine::Vec2& min, engine::Vec2& max) {
    if (IsPng(path)) {
        int w = 0, h = 0;
        if (!Picture(path, w, h)) return false;
        max = {static_cast<float>(w) / kPngPixelsPerUnit / 2, static_cast<float>(h) / kPngPixelsPerUnit / 2};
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
