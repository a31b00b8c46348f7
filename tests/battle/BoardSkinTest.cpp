/*
 * Loads the shipped battle with different stored skin numbers and compares the sprite path on its
 * board object with the expected one.
 */
#include "battle/BoardSkin.h"

#include <gtest/gtest.h>

#include "BattleScene.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The board the shipped battle draws with `stored` as the current skin (none stored when null).
std::string BoardOf(const char* stored) {
    BattleScene b;
    // Must precede Load; null leaves the key unset, which is a different case from a stored 0.
    if (stored) b.prefs.SetInt("CurrentZodAvSkinNum", std::stoi(stored));
    b.Load(1);
    engine::Object* board = b.engine->Find("Board");
    auto* renderer = board ? board->GetComponent<engine::SpriteRenderer>() : nullptr;
    EXPECT_NE(board ? board->GetComponent<BoardSkin>() : nullptr, nullptr);
    return renderer ? renderer->sprite.path : "";
}

TEST(BoardSkin, TheBattleDrawsTheBoardOfTheSkinInUse) {
    struct Case {
        const char* stored;
        const char* board;
    } cases[] = {{nullptr, "sprites/Board"},      {"0", "sprites/Board"},        {"1", "sprites/BoardNight"},
                 {"2", "sprites/BoardAutumn"}, {"3", "sprites/BoardWinter"}, {"9", "sprites/Board"},
                 {"-1", "sprites/Board"}};
    // 9 and -1 name no skin and fall back to the default board, as 0 does.
    for (const Case& c : cases) EXPECT_EQ(BoardOf(c.stored), c.board) << (c.stored ? c.stored : "none stored");
}

}  // namespace
