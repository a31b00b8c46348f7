/*
 * Shows the shop notice and reports the matching ad point to the channel service: Common when it
 * opens, InGame when it closes. SelectPanel opens it for a skill the player has none of. The close
 * button goes through UIManager, whose callback must be passed on to the base class.
 */
#include "ui/ShopPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/framework/UIManager.h"

ENGINE_REGISTER_COMPONENT(ShopPanel)

void ShopPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("closeBtn", closeBtn);
}

void ShopPanel::Init() {
    if (closeBtn)
        closeBtn->onClick.AddListener([this] {
            BKMusic::Play(engine(), "Sounds/Button");
            UIManager::HidePanel<ShopPanel>(engine());
        });
}

void ShopPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}

void ShopPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::InGame);
}
