/*
 * Hooks the channel service and the back key up to the window: the constructor gives the service
 * its config and presenter and adds a key handler, and the destructor clears the presenter, which
 * points into this object.
 */
#include "app/window/DesktopHabits.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "platform/GameWindow.h"
#include "services/ChannelService.h"
#include "ui/BackKey.h"

DesktopHabits::DesktopHabits(GameWindow& window, engine::Engine& engine)
    : engine_(engine), screens_(engine, [&window] { window.RequestQuit(); }) {
    ChannelService& service = ChannelService::Of(engine);
    service.config = ServiceScreens::DesktopConfig();
    service.presenter = &screens_;
    // The window keeps its handlers after this goes; the engine outlives the window.
    engine::Engine* e = &engine;
    window.eventHandlers.push_back([e, heard = backKey_](const SDL_Event& ev) {
        // A held key sends repeated key-downs; skipping them makes one hold count as a single
        // press.
        if (ev.type != SDL_KEYDOWN || ev.key.repeat) return false;
        if (ev.key.keysym.sym != SDLK_ESCAPE && ev.key.keysym.sym != SDLK_AC_BACK) return false;
        if (*heard) (*heard)(ev.key.keysym.sym == SDLK_ESCAPE ? "Escape" : "AC Back");
        BackKey::Press(*e);
        return true;
    });
}

DesktopHabits::~DesktopHabits() { ChannelService::Of(engine_).presenter = nullptr; }
