#pragma once
#include <memory>

#include "engine/Engine.h"
#include "platform/CanvasRenderer.h"
#include "platform/PointerInput.h"
#include "platform/TtfTextMeasurer.h"

class GameWindow;

// Puts the interface on a window: the canvases drawn after the world, pointer events from SDL, texts
// measured with the real fonts, pointer world positions through the main camera. Lives no longer than
// the window; on destruction the engine's interface goes back to its headless defaults.
class InterfaceLayer {
public:
    InterfaceLayer(GameWindow& window, engine::Engine& engine);
    ~InterfaceLayer();
    InterfaceLayer(const InterfaceLayer&) = delete;
    InterfaceLayer& operator=(const InterfaceLayer&) = delete;

    CanvasRenderer& renderer() { return *renderer_; }
    PointerInput& input() { return *input_; }

private:
    engine::Engine& engine_;
    std::shared_ptr<CanvasRenderer> renderer_;
    std::shared_ptr<PointerInput> input_;
    std::unique_ptr<TtfTextMeasurer> measurer_;
};
