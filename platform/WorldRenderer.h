#pragma once
#include <SDL.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/render/Affine2.h"

class Graphics;
namespace engine {
class Renderer;
class Camera;
}

// Draws every active sprite, skeleton and particle renderer of the world through the main camera,
// sorted by sortingOrder, then farther z first, then creation order.
class WorldRenderer {
public:
    // Clears to the camera's background and draws the world; false when there is no camera.
    bool Draw(engine::Engine& engine, Graphics& graphics);
    // Renderers drawn by the last Draw.
    int drawnCount() const { return drawn_; }

private:
    struct Item {
        engine::Renderer* renderer;
        int order;
        float z;
        uint64_t serial;
        int index;
    };
    void DrawItem(const Item& item, const engine::Affine2& view, Graphics& graphics);
    void DrawParticles(engine::Renderer& r, const engine::Affine2& view, Graphics& graphics);

    std::vector<Item> items_;
    int drawn_ = 0;
};
