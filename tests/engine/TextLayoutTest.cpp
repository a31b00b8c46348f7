#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

std::vector<std::string> Lines(std::string_view text, float widthInEm) {
    FixedAdvanceMeasurer m;
    auto r = TextLayout::Layout(text, 10, "", widthInEm * 10, 1, m);
    std::vector<std::string> out;
    for (auto& l : r.lines) out.push_back(l.text);
    return out;
}

using V = std::vector<std::string>;

// With the fixed measurer a Latin letter is half an em wide, a Chinese character one em.
TEST(TextLayout, LineBreaks) {
    struct Case {
        const char* text;
        float width;  // em; 0 = no wrapping
        V lines;
    } cases[] = {
        {"Hello world", 0, {"Hello world"}},
        {"Hello world", 3, {"Hello", "world"}},
        {"Hello big world", 4, {"Hello", "big", "world"}},
        {"Hello big world", 4.5f, {"Hello big", "world"}},
        {"two\nlines", 0, {"two", "lines"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"crlf\r\nend", 0, {"crlf", "end"}},
        {"", 5, {""}},
        {"abcdefghij", 2, {"abcd", "efgh", "ij"}},
        {"go   far  away", 2, {"go", "far", "away"}},
        {"今天天气很好", 2.5f, {"今天", "天气", "很好"}},
        {"今天天气很好", 0, {"今天天气很好"}},
        // A line never begins with closing punctuation: the character before it moves down too.
        {"你好，世界。", 2, {"你", "好，", "世", "界。"}},
        {"你好。", 2, {"你", "好。"}},
        // nor ends with opening punctuation; with no other place to break, closing punctuation hangs.
        {"看「书」吧", 2, {"看", "「书」", "吧"}},
        {"LEVEL 3", 0, {"LEVEL 3"}},
        {"关卡 3", 0, {"关卡 3"}},
        {"选择Plants吧", 4, {"选择", "Plants吧"}},
        {"选择Plants吧", 3.5f, {"选择", "Plants", "吧"}},
        {"Select up to 5 types of plants!", 8, {"Select up to 5", "types of plants!"}},
        {"Select up to 5 types of plants!", 7.5f, {"Select up to 5", "types of", "plants!"}},
        {"最多选择5种植物!", 4, {"最多选择", "5种植物!"}},
    };
    for (auto& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " @" << c.width;
}

TEST(TextLayout, Utf8RoundTripAndBadBytes) {
    std::string s = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a, e-acute, a Chinese character, an emoji
    auto d = TextLayout::Decode(s);
    EXPECT_EQ(d, (std::u32string{U'a', 0xE9, 0x4E2D, 0x1F600}));
    EXPECT_EQ(TextLayout::Encode(d), s);
    // Truncated, stray continuation, overlong and surrogate encodings each become one replacement.
    auto bad = TextLayout::Decode("x\xE4\xB8" "y\x80z\xC0\xAF\xED\xA0\x80");
    EXPECT_EQ(bad.substr(0, 1), U"x");
    EXPECT_EQ(std::count(bad.begin(), bad.end(), char32_t{0xFFFD}), 8);
    EXPECT_NE(bad.find(U'y'), std::u32string::npos);
    EXPECT_NE(bad.find(U'z'), std::u32string::npos);
}

TEST(TextLayout, AlignmentPlacesLinesInTheRect) {
    uitest::UiScene s;
    auto* t = s.Add<Text>("t", {0, 0}, {200, 100})->GetComponent<Text>();
    t->fontSize = 20;  // lines 25 tall; letters 10 wide
    t->text = "ab\nabcd";
    struct Case {
        TextAnchor a;
        float x0, top, x1;  // first line's left, first line's top, second line's left
    } cases[] = {
        {TextAnchor::UpperLeft, -100, 50, -100},  {TextAnchor::MiddleCenter, -10, 25, -20},
        {TextAnchor::LowerRight, 80, 0, 60},
    };
    for (auto& c : cases) {
        t->alignment = c.a;
        auto placed = t->PlaceLines();
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_FLOAT_EQ(placed[0].box.x, c.x0);
        EXPECT_FLOAT_EQ(placed[0].box.yMax(), c.top);
        EXPECT_FLOAT_EQ(placed[1].box.x, c.x1);
        EXPECT_FLOAT_EQ(placed[1].box.height, 25);
    }
    // Wrapping follows the rectangle's width and updates when it changes.
    t->text = "aaaa bbbb cccc";
    EXPECT_EQ(t->Layout().lines.size(), 1u);
    t->rectTransform()->SetSizeDelta({100, 100});
    EXPECT_EQ(t->Layout().lines.size(), 2u);
    t->wrap = false;
    EXPECT_EQ(t->Layout().lines.size(), 1u);
    EXPECT_EQ(t->PreferredSize(), (Vec2{140, 25}));
}

}  // namespace
