/*
 * Splits text into lines, renders each line once as a white texture, and copies it tinted to the
 * output. Layout and Measure work in logical pixels, while Line makes textures in output pixels,
 * so Draw divides texture sizes by Scale before placing them. The cache and its age list hold the
 * same keys and must change together.
 */
#include "platform/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace {

// Rendered lines kept as textures; the oldest go beyond this.
constexpr size_t kCacheLimit = 600;

bool HasChinese(std::string_view s) {
    for (char32_t c : engine::TextLayout::Decode(s))
        if (engine::TextLayout::IsWide(c)) return true;
    return false;
}

Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

TextRenderer::~TextRenderer() {
    for (auto& [k, c] : cache_)
        if (c.texture) SDL_DestroyTexture(c.texture);
}

// Takes the smaller axis when the two differ. The lower limit also keeps Draw from dividing by
// zero.
float TextRenderer::Scale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return std::max(0.25f, std::min(sx, sy));
}

TTF_Font* TextRenderer::FontFor(std::string_view text, const TextStyle& style, float scale, int outline) {
    int px = std::max(1, static_cast<int>(std::lround(style.size * scale)));
    return fonts_.Get(HasChinese(text), px, style.bold, outline);
}

std::vector<engine::TextLayout::Line> TextRenderer::Layout(std::string_view text, const TextStyle& style, float width) {
    return engine::TextLayout::Layout(text, style.size, style.bold ? "bold" : "", style.wrap ? width : 0, style.lineSpacing,
                                      measurer_)
        .lines;
}

engine::Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float width) {
    auto lines = Layout(text, style, width);
    float w = 0;
    for (auto& l : lines) w = std::max(w, l.width);
    // The first line counts as one size and later ones add the spacing: three lines of size 24 at
    // 1.15 are 24 * 3.3 = 79.2 high.
    float h = lines.empty() ? 0 : style.size * (1 + style.lineSpacing * static_cast<float>(lines.size() - 1));
    return {w, h};
}

const TextRenderer::Cached* TextRenderer::Line(std::string_view text, const TextStyle& style, float scale, int outline) {
    TTF_Font* font = FontFor(text, style, scale, outline);
    if (!font || text.empty()) return nullptr;
    // The font's address stands for face, pixel size, weight and outline, so this relies on Fonts
    // giving each combination its own lasting pointer. The copy after the separator also supplies
    // the null-terminated text that SDL_ttf needs and a string_view doesn't promise.
    std::string key = std::to_string(reinterpret_cast<uintptr_t>(font)) + '\x1f' + std::string(text);
    if (auto it = cache_.find(key); it != cache_.end()) {
        ages_.splice(ages_.end(), ages_, it->second.age);
        return &it->second;
    }
    Cached c;
    // White glyphs, tinted at draw time, so one texture serves every colour.
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, key.c_str() + key.find('\x1f') + 1, SDL_Color{255, 255, 255, 255})) {
        c.texture = SDL_CreateTextureFromSurface(renderer_, s);
        c.w = s->w;
        c.h = s->h;
        SDL_FreeSurface(s);
    }
    if (!c.texture) return nullptr;
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    if (cache_.size() >= kCacheLimit) {
        auto old = cache_.find(ages_.front());
        SDL_DestroyTexture(old->second.texture);
        cache_.erase(old);
        ages_.pop_front();
    }
    // The list copies the key before the next line moves it into the map.
    c.age = ages_.insert(ages_.end(), key);
    return &cache_.emplace(std::move(key), c).first->second;
}

void TextRenderer::Draw(std::string_view text, SDL_FRect box, const TextStyle& style) {
    if (text.empty() || style.color.a <= 0) return;
    float scale = Scale();
    auto lines = Layout(text, style, box.w);
    float advance = style.size * style.lineSpacing;
    float total = lines.empty() ? 0 : style.size + advance * static_cast<float>(lines.size() - 1);
    float y = box.y;
    if (style.valign == TextVAlign::Middle) y += (box.h - total) / 2;
    else if (style.valign == TextVAlign::Bottom) y += box.h - total;
    // An outline that was asked for never rounds away: 0.3 at scale 1 still gives one pixel.
    int outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * scale))) : 0;
    for (auto& line : lines) {
        const Cached* body = Line(line.text, style, scale, 0);
        if (body) {
            float w = static_cast<float>(body->w) / scale, h = static_cast<float>(body->h) / scale;
            float x = box.x;
            if (style.align == TextAlign::Center) x += (box.w - w) / 2;
            else if (style.align == TextAlign::Right) x += box.w - w;
            // The face's line box is taller than `size`; centre it on the line's band.
            float top = y + (style.size - h) / 2;
            if (outline > 0) {
                // `body` stays valid through this call, because Line has just put it at the young
                // end of ages_ and eviction takes the front.
                if (const Cached* back = Line(line.text, style, scale, outline)) {
                    // The outlined texture is larger by the outline on each side, so it starts
                    // that much further up and left to sit evenly behind the text.
                    float o = static_cast<float>(outline) / scale;
                    SDL_FRect r{x - o, top - o, static_cast<float>(back->w) / scale, static_cast<float>(back->h) / scale};
                    SDL_SetTextureColorMod(back->texture, To8(style.outlineColor.r), To8(style.outlineColor.g), To8(style.outlineColor.b));
                    // Multiplied by the text's own alpha, so that both fade together.
                    SDL_SetTextureAlphaMod(back->texture, To8(style.outlineColor.a * style.color.a));
                    SDL_RenderCopyF(renderer_, back->texture, nullptr, &r);
                }
            }
            SDL_FRect r{x, top, w, h};
            SDL_SetTextureColorMod(body->texture, To8(style.color.r), To8(style.color.g), To8(style.color.b));
            SDL_SetTextureAlphaMod(body->texture, To8(style.color.a));
            SDL_RenderCopyF(renderer_, body->texture, nullptr, &r);
        }
        // Moves on even when the line has no texture, so blank lines keep their height.
        y += advance;
    }
}
