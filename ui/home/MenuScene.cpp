/*
 * Opens the home scene: shows the home panel and starts a delayed request to the channel.
 */
#include "ui/home/MenuScene.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "services/ChannelService.h"
#include "panelkit/MutilLangue.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(MenuScene)

void MenuScene::Start() {
    // Undoes a pause or slow motion that an earlier scene may have left.
    engine().timeScale = 1;
    UIManager::ShowPanel(engine(), kMainPanel);
    StartRoutine(OperateIE());
    MutilLangue::WriteShared(engine());
}

engine::Routine MenuScene::OperateIE() {
    co_await engine::Wait(0.5);
    ChannelService::Of(engine()).ReqOperate(kHomeOperation);
}
