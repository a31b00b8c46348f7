/*
 * Asks for confirmation before a logout: both buttons hide the panel, and only yes goes on to the
 * channel's Logout.
 */
#include "ui/LogoutPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(LogoutPanel)

void LogoutPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("noBtn", noBtn)("yesBtn", yesBtn);
}

void LogoutPanel::Init() {
    // The handlers capture the engine rather than the panel, so what follows HidePanel in them
    // does not touch the panel.
    engine::Engine& e = engine();
    if (noBtn)
        noBtn->onClick.AddListener([&e] {
            UIManager::HidePanel<LogoutPanel>(e);
            BKMusic::Play(e, "Sounds/Button");
        });
    if (yesBtn)
        yesBtn->onClick.AddListener([&e] {
            UIManager::HidePanel<LogoutPanel>(e);
            ChannelService::Of(e).Logout();
            BKMusic::Play(e, "Sounds/Button");
        });
}

void LogoutPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}
