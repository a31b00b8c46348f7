#pragma once

namespace engine {
class Engine;
}

// What the Esc key (a phone's back key) does. In a battle under way it presses the HUD's pause button;
// elsewhere it closes the topmost panel that a player can close. It leaves alone the screens that
// carry the flow and would strand the player if closed: the home, start and loading panels, the HUD,
// the selection before a battle and its results.
class BackKey {
public:
    enum class Result { Nothing, Paused, Closed };
    static Result Press(engine::Engine& engine);
};
