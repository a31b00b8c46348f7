/*
 * Shows the logout question under the Common ad point, and on yes hides itself before the channel
 * logs out.
 */
#include "ui/home/LogoutPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "services/ChannelService.h"

ENGINE_REGISTER_COMPONENT(LogoutPanel)

void LogoutPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}

void LogoutPanel::Confirmed() {
    Hide();
    ChannelService::Of(engine()).Logout();
}
