#pragma once
#include <string>
#include <vector>

namespace engine {

class Engine;

// Pictures that a screen about to open shows stretched over the whole view (its backdrop), named
// while the screen before it still shows, so that a window can make them ready before the first
// frame that shows them. Headless runs draw nothing and never take them.
class ArtAhead {
public:
    static ArtAhead& Of(Engine& engine);

    // A "sprites/<name>" picture; one already waiting is not named twice.
    void Backdrop(const std::string& spritePath);
    // The pictures named since the last call, in the order named.
    std::vector<std::string> Take();

private:
    std::vector<std::string> backdrops_;
};

}  // namespace engine
