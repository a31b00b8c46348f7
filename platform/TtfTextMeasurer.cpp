/*
 * Measures a character once per face at a fixed size, keeps the result as a fraction of that size,
 * and multiplies it by the wanted size on each call.
 */
#include "platform/TtfTextMeasurer.h"

#include <SDL_ttf.h>

#include "engine/ui/TextLayout.h"

namespace {
// Measuring size: large enough that hinting barely rounds the advances.
constexpr int kMeasurePixels = 64;
}  // namespace

float TtfTextMeasurer::Advance(char32_t c, float size, std::string_view font) {
    bool wide = engine::TextLayout::IsWide(c);
    bool bold = font == "bold";
    uint64_t key = static_cast<uint64_t>(c) | (uint64_t{wide} << 32) | (uint64_t{bold} << 33);
    auto it = advances_.find(key);
    if (it == advances_.end()) {
        // -1 is stored too, so a failed measurement isn't repeated. An advance of 32 at 64 pixels
        // is kept as 0.5 and gives 12 at size 24.
        float perEm = -1;
        if (TTF_Font* f = fonts_.Get(wide, kMeasurePixels, bold, 0)) {
            int advance = 0;
            if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &advance) == 0)
                perEm = static_cast<float>(advance) / kMeasurePixels;
        }
        it = advances_.emplace(key, perEm).first;
    }
    return it->second >= 0 ? it->second * size : fallback_.Advance(c, size, font);
}

float TtfTextMeasurer::LineHeight(float size, std::string_view font) { return fallback_.LineHeight(size, font); }
