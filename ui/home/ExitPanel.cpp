/*
 * Lets the channel's quit prompt choose between popping this panel in and leaving at once; both
 * ways out go through Exit.
 */
#include "ui/home/ExitPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "panelkit/UIManager.h"
#include "services/ChannelService.h"

ENGINE_REGISTER_COMPONENT(ExitPanel)

void ExitPanel::ShowPanel() {
    engine::Engine* e = &engine();
    engine::ObjRef self(&gameObject());
    ChannelService::Of(*e).QuitPrompt(
        [this, self, e] {
            // The prompt may answer after the panel is destroyed, so `self` is checked before
            // `this` is touched.
            if (!self) return;
            ChannelService::Of(*e).ShowAdPoint(ChannelService::AdPoint::Common);
            BasePanel::ShowPanel();
        },
        [e] { Exit(*e); });
}

void ExitPanel::Exit(engine::Engine& engine) {
    UIManager::HidePanel<ExitPanel>(engine);
    ChannelService::Of(engine).Quit();
}
