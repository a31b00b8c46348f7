#pragma once
#include "ui/ServiceScreens.h"

class GameWindow;
namespace engine {
class Engine;
}

// The desktop's ways on top of the game, for as long as it lives: the channel service shows its
// screens in the window (and its quit closes it), and Esc goes back (pauses a battle, closes the
// topmost panel). F11 is the window's own.
class DesktopHabits {
public:
    DesktopHabits(GameWindow& window, engine::Engine& engine);
    ~DesktopHabits();
    DesktopHabits(const DesktopHabits&) = delete;
    DesktopHabits& operator=(const DesktopHabits&) = delete;

private:
    engine::Engine& engine_;
    ServiceScreens screens_;
};
