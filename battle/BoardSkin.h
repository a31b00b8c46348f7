#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Refs.h"

// The battle's board in the look of the skin in use: on creation its sprite renderer takes the board of
// the stored current skin. A skin without a board here keeps the scene's own board, with one log line.
class BoardSkin : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(BoardSkin)

    std::vector<engine::SpriteRef> boards;  // index = skin id

    // The board of the stored current skin among `boards`; null when that skin has none.
    static const engine::SpriteRef* Current(engine::Engine& engine, const std::vector<engine::SpriteRef>& boards);

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
};
