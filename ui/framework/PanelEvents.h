#pragma once
#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

// Panels shown and hidden through UIManager, told to whoever watches (the simulator, tests). Every
// engine has its own list; a listener stays for the engine's life.
class PanelEvents {
public:
    using Listener = std::function<void(std::string_view panelName, bool shown)>;

    static PanelEvents& Of(engine::Engine& engine);

    void Listen(Listener listener) { listeners_.push_back(std::move(listener)); }
    // UIManager, when it shows a panel (also again) and when it starts hiding one.
    void Tell(std::string_view panelName, bool shown) const {
        for (const auto& l : listeners_) l(panelName, shown);
    }

private:
    std::vector<Listener> listeners_;
};
