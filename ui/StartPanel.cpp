/*
 * Runs the loading screen on top of LoadingPanel and tells the channel service how far it has got.
 * Init reports LoadStart before any work; the callback given to StartLoading loads the home scene,
 * hides this panel and then reports LoadEnd.
 */
#include "ui/StartPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "services/ChannelService.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(StartPanel)

void StartPanel::ShowPanel() {
    gameObject().SetActive(true);
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Home);
}

void StartPanel::Init() {
    ChannelService& channel = ChannelService::Of(engine());
    channel.ShowAdPoint(ChannelService::AdPoint::LoadStart);
    ResetLook();
    RequestImage(1, "未获得开始页面图片", false);
    StartLoading([this] {
        engine().LoadScene("MainScene");
        UIManager::HidePanel<StartPanel>(engine());
        ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::LoadEnd);
    });
}
