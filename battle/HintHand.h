#pragma once
#include <vector>

#include "lane/BattleEvents.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {
class Engine;
class RectTransform;
}  // namespace engine

// The pointing hand of a new player's first battle (level 1): it points at the first plant card until
// a plant stands on the board, then at a sun until one is collected, and then goes for good: the
// profile remembers it under kDoneKey. It logs "hint: card", "hint: sun" and "hint: done" as it moves
// on. A part of the HUD, shown by it; the picture (`hand`, a child) catches no pointer: the card and
// the sun under it take the press.
class HintHand : public engine::Component, BattleEvents::Observer {
public:
    ENGINE_COMPONENT_TYPE(HintHand)
    static constexpr const char* kDoneKey = "FirstStepsDone";
    static constexpr int kHintLevel = 1;

    engine::CompRef<engine::RectTransform> hand;

    enum class Step { Card, Sun, Done };
    Step step() const { return step_; }

    // Whether the battle about to open should show the hand: level 1 on a profile that has not
    // finished it yet.
    static bool Wanted(engine::Engine& engine);

    // Starts pointing at the first card.
    void Show();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Fields(engine::FieldVisitor& v) override;

private:
    void OnPlanted(engine::Object& plant, int record, int row, int col) override;
    void OnSunSpawned(engine::Object& sun, int type, int row, float x, float y) override;
    void OnSunCollected(engine::Object& sun, int value) override;
    void MoveOn();
    // Where the hand's fingertip goes, in screen pixels; false when there is nothing to point at.
    bool Target(engine::Vec2& screen);

    Step step_ = Step::Card;
    bool planted_ = false, collected_ = false;
    std::vector<engine::ObjRef> suns_;  // spawned this battle, oldest first
};
