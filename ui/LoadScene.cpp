/*
 * Logs the profile's temporary level id when the loading screen is done, then switches to the
 * battle scene.
 */
#include "ui/LoadScene.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "profile/BrawnManager.h"

ENGINE_REGISTER_COMPONENT(LoadScene)

void LoadScene::Loaded() {
    engine::Log("关卡:" + std::to_string(BrawnManager::Instance(engine()).tempLevelId));
    engine().LoadScene("GameScene");
}
