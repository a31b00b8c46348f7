#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Affine2.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiSystem.h"

class Graphics;
namespace engine {
class Image;
class Text;
}  // namespace engine

// Draws the interface canvases over the world: images (a sprite or a plain colour, whole or filled),
// texts, each tinted and faded by its canvas groups, in the toolkit's drawing order.
class CanvasRenderer {
public:
    CanvasRenderer() = default;
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    void Draw(engine::Engine& engine, Graphics& graphics);
    // Graphics drawn by the last Draw.
    int drawnCount() const { return drawn_; }

    // An element's local units to screen pixels.
    static engine::Affine2 LocalToScreen(const engine::Transform& element, const engine::Canvas& canvas);

private:
    void DrawImage(const engine::Image& image, const engine::Affine2& m, engine::Color color, Graphics& g);
    void DrawText(const engine::Text& text, const engine::Affine2& m, engine::Color color, Graphics& g);
    // The sprite drawn whole into a texture of this size, for partial fills.
    SDL_Texture* Snapshot(const std::string& path, int w, int h, Graphics& g);

    std::vector<engine::UiSystem::Drawn> list_;
    std::vector<engine::uigeom::FillVertex> fill_;
    std::vector<SDL_Vertex> vertices_;
    std::map<std::string, SDL_Texture*> snapshots_;
    SDL_Renderer* owner_ = nullptr;
    bool software_ = false;  // owner_ is SDL's software renderer
    int drawn_ = 0;
};
