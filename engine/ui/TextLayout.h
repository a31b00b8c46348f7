#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextMeasurer.h"

namespace engine {

// Breaks a UTF-8 text into lines: at every "\n", and, when a width is given, wherever the next piece
// would not fit. Latin text breaks at spaces (a word wider than the line is cut); Chinese and other wide
// script breaks between any two characters, but a line never starts with closing punctuation ("，。！")
// nor ends with opening punctuation ("（「"); where that leaves no break, the closing mark hangs past the
// edge. Spaces at a wrap are dropped.
namespace TextLayout {

struct Line {
    std::string text;
    float width = 0;
};

struct Result {
    std::vector<Line> lines;
    float lineHeight = 0;
    float width = 0;  // of the widest line
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// maxWidth <= 0: no wrapping.
Result Layout(std::string_view utf8, float fontSize, std::string_view font, float maxWidth, float lineSpacing,
              TextMeasurer& measurer);

// Decodes UTF-8; each invalid byte becomes U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);
bool IsWide(char32_t c);

}  // namespace TextLayout
}  // namespace engine
