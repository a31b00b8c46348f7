/*
 * Shows a message on a panel whose button plays a click and then asks UIManager to hide the panel
 * by type. Each showing also reports an in-game ad point to ChannelService.
 */
#include "panelkit/MsgPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(MsgPanel)

void MsgPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("message", message)("okBtm", okBtm);
}

// The text is logged even when no text element is bound, though Message then returns an empty
// string.
void MsgPanel::SetMessage(const std::string& text) {
    if (message) message->text = text;
    engine::Log("MsgPanel: " + text);
}

std::string MsgPanel::Message() const { return message ? message->text : std::string(); }

void MsgPanel::Init() {
    if (okBtm)
        okBtm->onClick.AddListener([this] {
            BKMusic::Play(engine(), "Sounds/Button");
            UIManager::HidePanel<MsgPanel>(engine());
        });
}

void MsgPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::InGame);
}
