/*
 * Continues to the main scene once the loading screen reports that it has finished.
 */
#include "ui/LoadHomeScene.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

ENGINE_REGISTER_COMPONENT(LoadHomeScene)

void LoadHomeScene::Loaded() { engine().LoadScene("MainScene"); }
