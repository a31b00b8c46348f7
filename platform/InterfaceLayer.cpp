/*
 * Connects the engine's interface to a window: it gives the UI system its screen size, text
 * measurer and pointer-to-world mapping, then registers an overlay that draws and an event handler
 * that feeds input. The window must already be open, because the constructor uses its graphics.
 */
#include "platform/InterfaceLayer.h"

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "platform/GameWindow.h"

InterfaceLayer::InterfaceLayer(GameWindow& window, engine::Engine& engine)
    : engine_(engine),
      renderer_(std::make_shared<CanvasRenderer>()),
      input_(std::make_shared<PointerInput>(window.window(), engine.ui().events(),
                                            engine::Vec2{engine::Camera::kScreenWidth, engine::Camera::kScreenHeight})),
      measurer_(std::make_unique<TtfTextMeasurer>(window.graphics().fonts())) {
    engine::UiSystem& ui = engine.ui();
    ui.screenSize = {engine::Camera::kScreenWidth, engine::Camera::kScreenHeight};
    ui.SetMeasurer(measurer_.get());
    engine::Engine* e = &engine;
    ui.events().screenToWorld = [e](engine::Vec2 screen) {
        // The camera is looked up at each call, so a change of main camera is followed. Without
        // one the screen position is returned unchanged.
        engine::Camera* camera = engine::Camera::Main(*e);
        return camera ? camera->ScreenToWorld(screen).xy() : screen;
    };
    // The window keeps these callbacks; they hold their own share of the parts.
    auto renderer = renderer_;
    window.overlays.push_back([renderer, e](Graphics& g) { renderer->Draw(*e, g); });
    auto input = input_;
    window.eventHandlers.push_back([input](const SDL_Event& ev) { return input->Handle(ev); });
}

InterfaceLayer::~InterfaceLayer() {
    engine::UiSystem& ui = engine_.ui();
    // The measurer dies with this object, so the engine has to let go of it first.
    ui.SetMeasurer(nullptr);
    ui.events().screenToWorld = nullptr;
}
