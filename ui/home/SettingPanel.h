#pragma once
#include "engine/Object.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

struct ChannelInfo;

// The settings: the music and sound switches, the exit and logout confirmations and the channel's
// support e-mail. Each switch is a pair of buttons in one place: the one shown turns its side on or off
// through the audio player, which stores the choice.
class SettingPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(SettingPanel)
    static constexpr const char* kPanelName = "SettingPanel";

    engine::CompRef<engine::Button> closeBtn;
    engine::CompRef<engine::Button> musicOpenBtn;   // shown while the music is off
    engine::CompRef<engine::Button> musicCloseBtn;  // shown while it is on
    engine::CompRef<engine::Button> soundOpenBtn;
    engine::CompRef<engine::Button> soundCloseBtn;
    engine::CompRef<engine::Button> exitBtn;
    engine::CompRef<engine::Button> logoutBtn;
    engine::CompRef<engine::Text> email;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    // What the channel allows: logout, the e-mail line, and on some channels no sound switches at all.
    void ApplyChannel(const ChannelInfo& info);
    // Shows the switch buttons that match the audio player's state.
    void RefreshSwitches();

    void Fields(engine::FieldVisitor& v) override;

  private:
    bool switchesAllowed_ = true;
};
