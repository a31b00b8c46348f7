#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::string text;
    float width = 0;
};

// Splits UTF-8 text into lines: at every '\n', and when maxWidth > 0 also wherever the next word
// would pass maxWidth (as `measure` reports widths). Words break at spaces; Chinese and Japanese text
// may break between any two characters, except before closing punctuation. A word wider than a line
// on its own is broken between characters. Spaces at the end of a wrapped line are dropped.
std::vector<TextLine> BreakLines(std::string_view text, float maxWidth, const std::function<float(std::string_view)>& measure);

// Decodes one UTF-8 code point at `i` and advances `i`; malformed bytes come out as U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& i);
// Characters between which a line may break without a space.
bool IsWideCharacter(char32_t c);

}  // namespace engine
