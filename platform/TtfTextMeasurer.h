#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/ui/TextMeasurer.h"
#include "platform/Fonts.h"

// Character advances from the game's faces (the Chinese face for wide characters, the Latin one for the
// rest, bold for the font name "bold"), measured once at a large size and scaled. Falls back to the
// fixed advances when a face is missing.
class TtfTextMeasurer : public engine::TextMeasurer {
public:
    explicit TtfTextMeasurer(Fonts& fonts) : fonts_(fonts) {}
    float Advance(char32_t codepoint, float fontSize, std::string_view font) override;
    float LineHeight(float fontSize, std::string_view font) override;

private:
    Fonts& fonts_;
    engine::FixedAdvanceMeasurer fallback_;
    std::unordered_map<uint64_t, float> advances_;  // per em, by face and character
};
