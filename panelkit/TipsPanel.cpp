/*
 * Shows a reward and runs the caller's action when its button is pressed. UpdateContext supplies
 * the name, picture and action; Init wires the button to Get, which runs the action, hides the
 * panel and plays a click.
 */
#include "panelkit/TipsPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(TipsPanel)

void TipsPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("image", image)("countText", countText)("getBtn", getBtn)("sprites", sprites);
}

void TipsPanel::UpdateContext(const std::string& name, const engine::SpriteRef& icon, std::function<void()> cellBack) {
    if (countText) countText->text = name;
    if (image) image->sprite = icon;
    GetAction = std::move(cellBack);
}

// The action is moved into a local before it runs, so it may call UpdateContext and replace
// GetAction without destroying the function being executed.
void TipsPanel::Get() {
    // The action may open another panel; the tip goes either way.
    if (auto action = std::move(GetAction)) action();
    UIManager::HidePanel<TipsPanel>(engine());
    BKMusic::Play(engine(), "Sounds/Button");
}

void TipsPanel::Init() {
    if (getBtn) getBtn->onClick.AddListener([this] { Get(); });
}

void TipsPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}
