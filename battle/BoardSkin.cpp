/*
 * Replaces the battle board's sprite once, on Awake, with the entry of `boards` at the profile's
 * current skin id. Current does the lookup and answers null for an unusable id, in which case
 * Awake leaves the renderer's sprite alone. A skin changed after Awake is not picked up here.
 */
#include "battle/BoardSkin.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "profile/BrawnManager.h"

ENGINE_REGISTER_COMPONENT(BoardSkin)

void BoardSkin::Fields(engine::FieldVisitor& v) { v("boards", boards); }

const engine::SpriteRef* BoardSkin::Current(engine::Engine& engine, const std::vector<engine::SpriteRef>& boards) {
    int skin = BrawnManager::Instance(engine).CurrentSkin();
    // With three boards, ids 0 to 2 can match; -1, 3 or an entry left empty gives null.
    if (skin < 0 || static_cast<size_t>(skin) >= boards.size() || boards[static_cast<size_t>(skin)].empty()) return nullptr;
    return &boards[static_cast<size_t>(skin)];
}

void BoardSkin::Awake() {
    auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
        engine::LogWarning("BoardSkin: " + gameObject().name + " has no SpriteRenderer; the board keeps its look");
        return;
    }
    const engine::SpriteRef* board = Current(engine(), boards);
    if (!board) {
        engine::LogWarning("BoardSkin: skin " + std::to_string(BrawnManager::Instance(engine()).CurrentSkin()) +
                           " has no board; the battle keeps " + renderer->sprite.path);
        return;
    }
    renderer->sprite = *board;
}
