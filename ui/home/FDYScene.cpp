/*
 * Registers the scene starter, which only names the panel to offer.
 */
#include "ui/home/FDYScene.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(FDYScene)
