#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Engine;

// Pictures of a screen about to open, named while the screen before it still shows, so that a
// window can make them ready before the first frame that shows them. Headless runs draw nothing and
// never take them.
class ArtAhead {
public:
    static ArtAhead& Of(Engine& engine);

    struct Backdrop {
        std::string sprite;
        Vec2 size;  // the view pixels the picture's frame is stretched over; zero: the whole view
        bool operator==(const Backdrop&) const = default;
    };
    // A "sprites/<name>" picture stretched over a rectangle of the view; one already waiting is not
    // named twice.
    void NameBackdrop(const std::string& spritePath, Vec2 size = {});
    // A "sprites/<name>" picture drawn upright in the world at its own size, seen through a camera that
    // frames the world as the current one does (every scene's camera frames the same view).
    void NameWorld(const std::string& spritePath);
    // The pictures of each kind named since the last call, in the order named.
    std::vector<Backdrop> TakeBackdrops();
    std::vector<std::string> TakeWorld();

private:
    std::vector<Backdrop> backdrops_;
    std::vector<std::string> world_;
};

}  // namespace engine
