/*
 * Stops the battle's clock while the panel is up and starts it again on hide, with an ad point for
 * each.
 */
#include "ui/PausePanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "services/ChannelService.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(PausePanel)

void PausePanel::Fields(engine::FieldVisitor& v) {
    LeaveBattlePanel::Fields(v);
    v("resumeBtn", resumeBtn);
}

void PausePanel::Init() {
    LeaveBattlePanel::Init();
    Bind(resumeBtn.get(), [this] { Resume(); });
}

void PausePanel::ShowPanel() {
    BasePanel::ShowPanel();
    engine().timeScale = 0;
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Pause);
}

void PausePanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    // Restored here and not in Resume, so that a hide from elsewhere, such as LoadingScene
    // clearing the panels, also sets the clock going.
    engine().timeScale = 1;
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::InGame);
}

void PausePanel::Resume() {
    UIManager::HidePanel<PausePanel>(engine());
}
