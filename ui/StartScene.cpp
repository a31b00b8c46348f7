/*
 * Runs when the scene starts and hands control to StartPanel, whose loading leads on to the home
 * scene.
 */
#include "ui/StartScene.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "services/BKMusic.h"
#include "ui/StartPanel.h"
#include "ui/framework/UIManager.h"

ENGINE_REGISTER_COMPONENT(StartScene)

void StartScene::Start() {
    engine().timeScale = 1;
    BKMusic::Play(engine(), "Sounds/BGM");
    UIManager::ShowPanel<StartPanel>(engine());
}
