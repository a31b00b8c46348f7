#pragma once
#include <string>

class PlayerPointer;
struct SimAction;
namespace engine {
class Engine;
}

// A "press" action: the mouse pointer goes over the centre of a button or list entry of a live panel
// or, when no panel has that name, of the first live component of that type (the older screens),
// presses and lets go, so that only what a person's click would reach reacts: a hidden, covered or
// non-interactable button does not. The element is the panel's field of that name (an object, a
// button, or an entry of a list of objects), as the panel's field visitor declares it, or a button or
// object field of such an entry's components (a skin's buy button).
class PanelPress {
  public:
    // Empty when the element took the press; otherwise why not, for the run's "refused" line.
    static std::string Press(engine::Engine& engine, PlayerPointer& pointer, const SimAction& action);
};
