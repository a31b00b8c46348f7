/*
 * Keeps one panel signal per engine in the engine's context.
 */
#include "panelkit/PanelEvents.h"

#include "engine/Engine.h"

PanelEvents& PanelEvents::Of(engine::Engine& engine) { return engine.Context<PanelEvents>(); }
