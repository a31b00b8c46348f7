/*
 * Checks line breaking with a measure that makes every code point 10 units wide, so a width of 40
 * holds four characters in any script.
 */
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// Every code point is 10 units wide.
float Measure(std::string_view s) {
    float w = 0;
    // NextCodePoint moves i forward itself, so the loop has no step of its own.
    for (size_t i = 0; i < s.size();) {
        NextCodePoint(s, i);
        w += 10;
    }
    return w;
}

std::vector<std::string> Lines(std::string_view text, float width) {
    std::vector<std::string> out;
    for (auto& l : BreakLines(text, width, Measure)) out.push_back(l.text);
    return out;
}

using V = std::vector<std::string>;

TEST(TextLayout, BreaksAtNewlinesAndWrapsWords) {
    EXPECT_EQ(Lines("one\ntwo\n\nthree", 0), (V{"one", "two", "", "three"}));
    EXPECT_EQ(Lines("the quick brown fox", 110), (V{"the quick", "brown fox"}));
    EXPECT_EQ(Lines("the quick\nbrown fox jumps", 110), (V{"the quick", "brown fox", "jumps"}));
    // A word longer than the line breaks between characters.
    EXPECT_EQ(Lines("abcdefghijkl xy", 50), (V{"abcde", "fghij", "kl xy"}));
    EXPECT_EQ(BreakLines("ab cd", 0, Measure)[0].width, 50);
}

TEST(TextLayout, ChineseBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
    EXPECT_EQ(Lines("阳光不足无法种植", 40), (V{"阳光不足", "无法种植"}));
    // "，" stays with the character before it even when that overflows the line.
    EXPECT_EQ(Lines("金币不足，请稍后", 40), (V{"金币不", "足，请稍", "后"}));
    EXPECT_EQ(Lines("得到 100 金币", 60), (V{"得到 100", "金币"}));
}

TEST(TextLayout, MalformedUtf8DoesNotHang) {
    // The literal is split because a hex escape would otherwise take in the c and d that follow.
    std::string bad = "ab\xff\xfe" "cd\xe4";
    auto lines = BreakLines(bad, 20, Measure);
    ASSERT_FALSE(lines.empty());
    size_t i = 0;
    // A cut-off sequence gives the replacement character and advances one byte, so loops over it
    // end.
    EXPECT_EQ(NextCodePoint("\xe4\xb8", i), 0xFFFDu);
    EXPECT_EQ(i, 1u);
}

}  // namespace
