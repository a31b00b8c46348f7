#pragma once
#include "engine/Math.h"

class GameScene;
namespace engine {
class Engine;
class Object;
}  // namespace engine

// The pointer of a player without a hand on the mouse: the simulator and the automatic player. It
// feeds the interface toolkit the mouse's events at world positions (through the main camera), so
// cards, drags and suns hear exactly what a person's mouse makes them hear.
class PlayerPointer {
public:
    // Gives the engine's pointer routing the main camera's view when nothing (the window) has.
    explicit PlayerPointer(engine::Engine& engine);

    void Down(engine::Vec2 world);
    void Move(engine::Vec2 world);
    void Up(engine::Vec2 world);
    // The same at a screen point (an interface element's): the pointer moves there first.
    void DownAt(engine::Vec2 screen);
    void UpAt(engine::Vec2 screen);

    // The screen centre of an interface element; false when it is not on screen (inactive, or on no canvas).
    static bool ScreenCentre(const engine::Object& element, engine::Vec2& screen);

    // The screen centre of plant card `slot` of the HUD; false when that card is not on screen.
    bool CardCentre(int slot, engine::Vec2& screen) const;
    // Presses plant card `slot`; false, doing nothing, when it is not on screen.
    bool PressCard(int slot);
    // The same for skill card `slot` of the HUD's skill bar.
    bool SkillCardCentre(int slot, engine::Vec2& screen) const;
    bool PressSkillCard(int slot);
    // Where a hand lets go of a card over `target`: the middle of its collider (its position without one).
    static engine::Vec2 TargetPoint(const engine::Object& target);
    // Moves a pressed pointer to `world` in a few steps, as a hand drags.
    void DragTo(engine::Vec2 world);
    // Passes over every sun on screen that is gliding or resting, one after the other; how many it
    // passed over.
    int PassOverSuns();

    engine::Vec2 ToScreen(engine::Vec2 world) const;
    engine::Vec2 position() const { return world_; }

private:
    engine::Engine& engine_;
    engine::Vec2 world_;
};
