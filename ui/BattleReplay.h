#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

// Plays the current level again: the battle's panels slide out, "GameScene" is loaded anew and the new
// battle is started with the plants and skills of the last one. It lives on an object of its own that
// survives the scene load and goes when the new battle has started.
class BattleReplay : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(BattleReplay)

    std::vector<int> plants;
    std::vector<int> skills;

    // Starts a replay unless one is already under way.
    static void Begin(engine::Engine& engine);

    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Routine ReplayIE();
};
