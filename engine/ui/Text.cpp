/*
 * Lays out a string within its rectangle and places the lines by alignment. Layout breaks the text
 * and caches the result under a key of its inputs. PlaceLines builds on that cache, while
 * PreferredSize measures apart from it.
 */
#include "engine/ui/Text.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text)

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("text", text)("fontSize", fontSize)("alignment", alignment)("wrap", wrap)("lineSpacing", lineSpacing)("font",
                                                                                                          font);
}

const TextLayout::Result& Text::Layout() const {
    RectTransform* rt = rectTransform();
    UiSystem& ui = engine().ui();
    // The width counts only when wrapping, so resizing an unwrapped text keeps the cache.
    Key key{text, font, fontSize, wrap && rt ? rt->size().x : 0, lineSpacing, &ui.measurer(), ui.measurerGeneration()};
    if (!cached_ || !(key == key_)) {
        cache_ = TextLayout::Layout(text, fontSize, font, key.width, lineSpacing, ui.measurer());
        key_ = std::move(key);
        cached_ = true;
    }
    return cache_;
}

std::vector<Text::PlacedLine> Text::PlaceLines() const {
    const TextLayout::Result& r = Layout();
    RectTransform* rt = rectTransform();
    Rect area = rt ? rt->rect() : Rect{};
    int a = static_cast<int>(alignment);
    // The enum runs in rows of three: MiddleRight is 5, so column 2 and row 1.
    int column = a % 3, row = a / 3;
    float block = r.height();
    float top = row == 0 ? area.yMax() : row == 1 ? area.center().y + block / 2 : area.y + block;
    std::vector<PlacedLine> out;
    out.reserve(r.lines.size());
    for (size_t i = 0; i < r.lines.size(); ++i) {
        const auto& line = r.lines[i];
        float x = column == 0 ? area.x : column == 1 ? area.center().x - line.width / 2 : area.xMax() - line.width;
        float y = top - r.lineHeight * static_cast<float>(i + 1);
        // The pointer leads into cache_, so it holds only until Layout rebuilds it.
        out.push_back({&line, {x, y, line.width, r.lineHeight}});
    }
    return out;
}

Vec2 Text::PreferredSize() const {
    UiSystem& ui = engine().ui();
    auto r = TextLayout::Layout(text, fontSize, font, 0, lineSpacing, ui.measurer());
    return {r.width, r.height()};
}

}  // namespace engine
