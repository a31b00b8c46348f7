#pragma once
#include <functional>
#include <memory>
#include <string_view>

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

    // Told the name of the back key ("Escape", "AC Back") each time the game hears it.
    void OnBackKey(std::function<void(std::string_view key)> heard) { *backKey_ = std::move(heard); }

private:
    engine::Engine& engine_;
    ServiceScreens screens_;
    // Shared with the window's handler, which outlives this.
    std::shared_ptr<std::function<void(std::string_view)>> backKey_ =
        std::make_shared<std::function<void(std::string_view)>>();
};
