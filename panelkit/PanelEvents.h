#pragma once
#include <string_view>

#include "engine/Signal.h"

namespace engine {
class Engine;
}

// Panels shown and hidden through UIManager, told to whoever watches (the simulator, tests). Every
// engine has its own.
class PanelEvents {
public:
    static PanelEvents& Of(engine::Engine& engine);

    // Told by UIManager when it shows a panel (also again) and when it starts hiding one.
    engine::Signal<std::string_view /*panelName*/, bool /*shown*/> changed;
};
