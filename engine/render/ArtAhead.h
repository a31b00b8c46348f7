#pragma once
#include <string>
#include <vector>

namespace engine {

class Engine;

// Large pictures of a screen about to open, named while the screen before it still shows, so that a
// window can make them ready before the first frame that shows them. Headless runs draw nothing and
// never take them.
class ArtAhead {
public:
    static ArtAhead& Of(Engine& engine);

    // A "sprites/<name>" picture stretched over the whole view; one already waiting is not named twice.
    void Backdrop(const std::string& spritePath);
    // A "sprites/<name>" picture drawn upright in the world at its own size, seen through a camera that
    // frames the world as the current one does (every scene's camera frames the same view).
    void World(const std::string& spritePath);
    // The pictures of each kind named since the last call, in the order named.
    std::vector<std::string> TakeBackdrops();
    std::vector<std::string> TakeWorld();

private:
    static void Add(std::vector<std::string>& list, const std::string& spritePath);

    std::vector<std::string> backdrops_, world_;
};

}  // namespace engine
