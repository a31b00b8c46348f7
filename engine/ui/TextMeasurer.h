#pragma once
#include <string_view>

namespace engine {

// How wide characters are and how tall a line is, for laying out texts. The window uses the real fonts;
// headless runs use FixedAdvanceMeasurer so layouts are the same on every machine.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Horizontal advance of one character at this font size, in the same units as the size.
    virtual float Advance(char32_t codepoint, float fontSize, std::string_view font) = 0;
    virtual float LineHeight(float fontSize, std::string_view font) = 0;
};

// Wide (Chinese, Japanese, Korean, full-width) characters advance one font size, others half of it;
// a line is 1.25 font sizes tall.
class FixedAdvanceMeasurer : public TextMeasurer {
public:
    float Advance(char32_t codepoint, float fontSize, std::string_view font) override;
    float LineHeight(float fontSize, std::string_view font) override;
};

}  // namespace engine
