#pragma once
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A UTF-8 text laid out in its rectangle: font size in canvas units, alignment, wrapping at the
// rectangle's width (or one line per "\n" only), line spacing. Lines that do not fit the height still
// draw (overflow) so nothing is silently lost.
class Text : public Graphic {
public:
    ENGINE_COMPONENT_TYPE(Text)

    std::string text;
    float fontSize = 24;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    // Font name for the platform; empty picks the default, which covers Latin and Chinese.
    std::string font;

    void Fields(FieldVisitor& v) override;

    // The lines for the current text and rectangle (cached until either changes).
    const TextLayout::Result& Layout() const;
    struct PlacedLine {
        const TextLayout::Line* line;
        Rect box;  // in local units
    };
    // Each line's box within the rectangle, by alignment.
    std::vector<PlacedLine> PlaceLines() const;
    // The size the text needs without wrapping.
    Vec2 PreferredSize() const;

private:
    struct Key {
        std::string text, font;
        float fontSize = 0, width = 0, lineSpacing = 0;
        const void* measurer = nullptr;
        uint64_t generation = 0;
        bool operator==(const Key&) const = default;
    };
    mutable Key key_;
    mutable TextLayout::Result cache_;
    mutable bool cached_ = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
