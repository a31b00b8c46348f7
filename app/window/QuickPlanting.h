#pragma once
#include <SDL.h>

#include "engine/Engine.h"

// Planting in the play window until the plant cards can be dragged: keys 1 to 5 pick one of the
// chosen plants, a click on a sun collects it, a click on a free cell plants the picked plant there and
// pays its price. In demo mode the
// window plays by itself: it collects resting suns and plants sun makers, then the dearest shooter it
// can pay for in the emptiest open lane. Planting and collecting go through the game's PlayerActions;
// this class only finds what the pointer is over and, in demo mode, decides.
class QuickPlanting {
public:
    QuickPlanting(engine::Engine& engine, bool demo) : engine_(engine), demo_(demo) {}

    // True when the event was a planting key or a click that collected or planted.
    bool HandleEvent(const SDL_Event& e);
    // Once a frame, before the engine steps.
    void Tick();

private:
    bool ClickAt(float screenX, float screenY);
    bool CollectSunNear(engine::Vec2 world, float reach);
    bool Plant(int slot, engine::Object& cellObject);
    void PlayByItself();

    engine::Engine& engine_;
    bool demo_;
    int selected_ = 0;
    double nextMove_ = 0;
};
