/*
 * Breaks UTF-8 text into measured lines. Layout decodes the bytes to code points, splits them at
 * newlines and hands each paragraph to LayoutParagraph, which fills lines greedily and encodes
 * each one back to UTF-8. Widths come from the caller's TextMeasurer; FixedAdvanceMeasurer is a
 * simple one that works from the character and the font size, ignoring the font. IsWide serves
 * both that measurer and the break rules, so changing its ranges affects both.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {

float FixedAdvanceMeasurer::Advance(char32_t c, float size, std::string_view) {
    if (c == U'\t') return size * 2;
    return TextLayout::IsWide(c) ? size : size * 0.5f;
}

float FixedAdvanceMeasurer::LineHeight(float size, std::string_view) { return size * 1.25f; }

namespace TextLayout {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Punctuation that must not begin a line.
bool IsClosing(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U",.!?;:%)]}'\"…、。，．！？；：）］｝〉》」』】〕〗〙〛”’％‰ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ·";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Punctuation that must not end a line.
bool IsOpening(char32_t c) {
    static constexpr std::u32string_view kOpening = U"([{（［｛〈《「『【〔〖〘〚“‘$￥＄";
    return kOpening.find(c) != std::u32string_view::npos;
}

// May a wrap fall between a and b?
bool BreakBetween(char32_t a, char32_t b) {
    if (IsSpace(b)) return false;  // spaces hang at the end of the line
    // Tested before the space rule, so a closing mark is not parted from the text before it even
    // after a space.
    if (IsClosing(b) || IsOpening(a)) return false;
    if (IsSpace(a)) return true;
    return IsWide(a) || IsWide(b);
}

void LayoutParagraph(const std::u32string& p, float size, std::string_view font, float maxWidth,
                     TextMeasurer& m, std::vector<Line>& out) {
    std::vector<float> adv(p.size());
    for (size_t i = 0; i < p.size(); ++i) adv[i] = m.Advance(p[i], size, font);
    // Trailing spaces are dropped from text and width alike, so they do not shift aligned lines.
    auto emit = [&](size_t from, size_t to) {
        while (to > from && IsSpace(p[to - 1])) --to;
        float w = 0;
        for (size_t i = from; i < to; ++i) w += adv[i];
        out.push_back({Encode(std::u32string_view(p).substr(from, to - from)), w});
    };
    if (maxWidth <= 0) {
        emit(0, p.size());
        return;
    }
    const size_t n = p.size();
    size_t start = 0, i = 0;
    size_t lastBreak = 0;  // a wrap may come before this index; only counts when past `start`
    float width = 0;
    while (i < n) {
        // With FixedAdvanceMeasurer at size 10 and maxWidth 20, "中文。" overflows at the third
        // character; no break may fall before 。, so the cut is at index 1, giving 中 and 文。
        if (i > start && BreakBetween(p[i - 1], p[i])) lastBreak = i;
        float w = width + adv[i];
        bool hasBreak = lastBreak > start;
        // Spaces hang at the end; so does closing punctuation when there is nowhere else to break.
        bool hangs = IsSpace(p[i]) || (!hasBreak && IsClosing(p[i]));
        // The test i > start puts at least one character on a line, so the loop moves on even when
        // maxWidth is narrower than a character.
        if (w > maxWidth && !hangs && i > start) {
            size_t cut = hasBreak ? lastBreak : i;  // no break point: cut the word here
            emit(start, cut);
            start = cut;
            while (start < n && IsSpace(p[start])) ++start;
            // Characters after the cut are measured again as part of the new line.
            i = start;
            lastBreak = start;
            width = 0;
            continue;
        }
        width = w;
        ++i;
    }
    emit(start, n);
}

}  // namespace

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

std::u32string Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // A stray continuation byte, an invalid lead or a sequence cut off by the end costs one
        // byte, and the length test keeps the reads below in bounds.
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cb >> 6) != 0x2) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        // Smallest code point for each length, which rejects overlong forms: C0 80 decodes to 0,
        // below 0x80, and ends up as two replacements.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Skipping one byte, not len, lets a valid character that starts inside the broken
            // sequence be found.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(len);
    }
    return out;
}

// U+00E9 becomes C3 A9. There is no validity check here: LayoutParagraph passes code points that
// Decode has already checked.
std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

Result Layout(std::string_view utf8, float size, std::string_view font, float maxWidth, float lineSpacing,
              TextMeasurer& m) {
    Result r;
    r.lineHeight = m.LineHeight(size, font) * (lineSpacing > 0 ? lineSpacing : 1.0f);
    std::u32string all = Decode(utf8);
    size_t from = 0;
    while (true) {
        size_t nl = all.find(U'\n', from);
        std::u32string para = all.substr(from, nl == std::u32string::npos ? std::u32string::npos : nl - from);
        // Treats a CRLF ending like a plain newline.
        if (!para.empty() && para.back() == U'\r') para.pop_back();
        LayoutParagraph(para, size, font, maxWidth, m, r.lines);
        // Leaving after the paragraph rather than before it gives empty text one empty line, and
        // "a\n" two lines.
        if (nl == std::u32string::npos) break;
        from = nl + 1;
    }
    for (auto& l : r.lines) r.width = std::max(r.width, l.width);
    return r;
}

}  // namespace TextLayout
}  // namespace engine
