/*
 * Runs the loading screen from the picture request through the bar to the caller's action,
 * reporting an ad point at either end.
 */
#include "ui/LoadPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/ChannelService.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(LoadPanel)

namespace {
constexpr const char* kNoPicture = "未获得加载页面图片";
}

void LoadPanel::ShowPanel() {
    gameObject().SetActive(true);
    ResetLook();
}

void LoadPanel::GoMain(std::function<void()> action) {
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::LoadStart);
    engine::Log(kNoPicture);
    RequestImage(2, kNoPicture, true);
    StartLoading([this, action] {
        // The action runs before the hide, so the scene load it asks for is requested while the
        // panel still covers the screen.
        if (action) action();
        UIManager::HidePanel<LoadPanel>(engine());
        ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::LoadEnd);
    });
}
