#include "ui/StartScene.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "services/BKMusic.h"
#include "services/GameSounds.h"
#include "ui/StartPanel.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(StartScene)

void StartScene::Start() {
    // Logging out loads this scene again from elsewhere, so the speed is set here and not assumed.
    engine().timeScale = 1;
    if (BKMusic* player = BKMusic::instance(engine())) player->PlayMusic(GameSounds::BGM);
    UIManager::ShowPanel<StartPanel>(engine());
}
