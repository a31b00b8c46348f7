/*
 * Decodes UTF-8 and breaks text into lines no wider than a limit, using a width function from the
 * caller. BreakLines splits at newlines, has Tokens cut each paragraph into pieces, and fills
 * lines with them piece by piece. NextCodePoint does the stepping throughout, so cuts fall between
 * code points.
 */
#include "engine/render/TextLayout.h"

namespace engine {

// Needs i < s.size(). Moves i forward by at least one byte even on malformed input, so loops over
// it end.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    // The leading bits give the length: 0xE4 >> 4 is 14, so three bytes. A stray continuation byte
    // gives 0.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char b = byte(i + static_cast<size_t>(k));
        if ((b >> 6) != 2) {
            // Skips only the lead byte, so the byte that broke the sequence is decoded afresh on
            // the next call.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(len);
    return c;
}

bool IsWideCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

namespace {

// Punctuation that must not start a line.
bool IsClosing(char32_t c) {
    static constexpr char32_t kClosing[] = {U'，', U'。', U'、', U'；', U'：', U'！', U'？', U'）', U'》', U'」', U'』',
                                            U'”', U'’', U'…', U'〕', U'】', U',', U'.', U'!', U'?', U';', U':', U')'};
    for (char32_t k : kClosing)
        if (c == k) return true;
    return false;
}

// Pieces that stay together on a line: a word with its trailing spaces, or one wide character with
// any closing punctuation after it.
std::vector<std::string_view> Tokens(std::string_view p) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < p.size()) {
        size_t start = i, j = i;
        char32_t c = NextCodePoint(p, j);
        if (IsWideCharacter(c)) {
            i = j;
        } else {
            while (i < p.size()) {
                size_t k = i;
                char32_t d = NextCodePoint(p, k);
                if (d == U' ' || IsWideCharacter(d)) break;
                i = k;
            }
        }
        while (i < p.size()) {
            size_t k = i;
            char32_t d = NextCodePoint(p, k);
            if (!(d == U' ' || IsClosing(d))) break;
            i = k;
        }
        if (i == start) i = j;  // a lone space at the start
        out.push_back(p.substr(start, i - start));
    }
    return out;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

// Yields at least one line, even for empty text. A maxWidth of 0 or less turns wrapping off,
// leaving only the newlines.
std::vector<TextLine> BreakLines(std::string_view text, float maxWidth, const std::function<float(std::string_view)>& measure) {
    std::vector<TextLine> lines;
    auto push = [&](std::string_view s) {
        std::string t(TrimRight(s));
        float w = measure(t);
        lines.push_back({std::move(t), w});
    };
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Drops the carriage return of a "\r\n" line end.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (maxWidth <= 0) {
            push(para);
        } else {
            std::string line;
            for (std::string_view tok : Tokens(para)) {
                std::string candidate = line + std::string(tok);
                // Measured without trailing spaces, so a space after the last word never forces a
                // break.
                if (line.empty() || measure(TrimRight(candidate)) <= maxWidth) {
                    line = std::move(candidate);
                } else {
                    push(line);
                    line = std::string(tok);
                }
                // A piece wider than the line on its own: break it between characters.
                while (measure(TrimRight(line)) > maxWidth) {
                    size_t cut = 0, i = 0;
                    while (i < line.size()) {
                        size_t k = i;
                        NextCodePoint(line, k);
                        // The cut > 0 test lets the first character through however wide it is. At
                        // 10 per character and maxWidth 25, "abcde" breaks into "ab", "cd" and
                        // "e".
                        if (cut > 0 && measure(std::string_view(line).substr(0, k)) > maxWidth) break;
                        cut = i = k;
                    }
                    // Nothing but spaces would remain after the cut. Without this exit, a single
                    // character wider than maxWidth would go on to leave a needless empty line.
                    if (cut >= TrimRight(line).size()) break;
                    push(std::string_view(line).substr(0, cut));
                    line.erase(0, cut);
                }
            }
            // Also runs for an empty paragraph, which keeps blank lines in the result.
            push(line);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace engine
