#pragma once
#include <SDL.h>

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/TextLayout.h"
#include "platform/Fonts.h"
#include "platform/TtfTextMeasurer.h"

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 24;  // pixel height of the face (logical pixels)
    engine::Color color;
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = false;          // break lines at the box's width
    float lineSpacing = 1.15f;  // line advance in multiples of size
    bool bold = false;
    float outline = 0;  // outline width in logical pixels, drawn in outlineColor behind the text
    engine::Color outlineColor{0, 0, 0, 1};
};

// Draws UTF-8 text with the game's faces: a line with Chinese in it with the Chinese face, everything
// else with the Latin one. Lines come from explicit '\n' and, with wrap, from the box's width, laid
// out as the interface toolkit lays them out. Glyphs are rendered at the output's real pixel size so
// text stays sharp when the window is scaled.
class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts), measurer_(fonts) {}
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Text inside `box` (logical pixels), aligned and, with style.wrap, wrapped to its width.
    void Draw(std::string_view text, SDL_FRect box, const TextStyle& style);
    // The lines Draw would make for this width (0: explicit breaks only) and their widths.
    std::vector<engine::TextLayout::Line> Layout(std::string_view text, const TextStyle& style, float width);
    // Width and height of the laid-out text.
    engine::Vec2 Measure(std::string_view text, const TextStyle& style, float width = 0);

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::list<std::string>::iterator age;
    };
    TTF_Font* FontFor(std::string_view text, const TextStyle& style, float scale, int outline);
    float Scale() const;
    const Cached* Line(std::string_view text, const TextStyle& style, float scale, int outline);

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    TtfTextMeasurer measurer_;
    std::map<std::string, Cached, std::less<>> cache_;
    std::list<std::string> ages_;  // least recently used first
};
