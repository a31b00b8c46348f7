/*
 * Wires the settings buttons and keeps the two switch pairs in step with the audio player, which
 * holds the real on and off state. A press on a switch changes the player and then calls
 * RefreshSwitches, which reads the player again and shows at most one button of each pair. The
 * channel's answer comes through ApplyChannel and can take the switches away, so it ends in the
 * same refresh.
 */
#include "ui/home/SettingPanel.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/home/ExitPanel.h"
#include "ui/home/LogoutPanel.h"
#include "panelkit/LanguageState.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(SettingPanel)

void SettingPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("closeBtn", closeBtn)("musicOpenBtn", musicOpenBtn)("musicCloseBtn", musicCloseBtn)("soundOpenBtn",
                                                                                          soundOpenBtn)(
        "soundCloseBtn", soundCloseBtn)("exitBtn", exitBtn)("logoutBtn", logoutBtn)("email", email);
}

void SettingPanel::Init() {
    engine::Engine& e = engine();
    // The click follows the action and needs the engine alone, not the panel, which the close
    // action has just hidden.
    auto bind = [&e](engine::Button* b, std::function<void()> action) {
        if (b)
            b->onClick.AddListener([&e, action = std::move(action)] {
                action();
                BKMusic::Play(e, "Sounds/Button");
            });
    };
    bind(closeBtn.get(), [&e] { UIManager::HidePanel<SettingPanel>(e); });
    bind(exitBtn.get(), [&e] { UIManager::ShowPanel<ExitPanel>(e); });
    bind(logoutBtn.get(), [&e] { UIManager::ShowPanel<LogoutPanel>(e); });
    auto music = [this, &e](bool on) {
        // Without a player the press changes nothing, and the refresh goes on showing that side as
        // on.
        if (BKMusic* player = BKMusic::instance(e)) player->SwitchMusic(on);
        RefreshSwitches();
    };
    auto sound = [this, &e](bool on) {
        if (BKMusic* player = BKMusic::instance(e)) player->SwitchSound(on);
        RefreshSwitches();
    };
    bind(musicOpenBtn.get(), [music] { music(true); });
    bind(musicCloseBtn.get(), [music] { music(false); });
    bind(soundOpenBtn.get(), [sound] { sound(true); });
    bind(soundCloseBtn.get(), [sound] { sound(false); });
    // Stays hidden until the channel's answer brings an address to show.
    if (email) email->gameObject().SetActive(false);
    RefreshSwitches();
    engine::ObjRef self(&gameObject());
    ChannelService::Of(e).GetChannelInfo([this, self](const ChannelInfo& info) {
        // The answer may find the panel gone; the switches then have nothing to be applied to.
        if (self) ApplyChannel(info);
    });
}

void SettingPanel::ApplyChannel(const ChannelInfo& info) {
    if (logoutBtn) logoutBtn->gameObject().SetActive(info.logout);
    if (email) {
        email->gameObject().SetActive(!info.email.empty());
        email->text = PickText(engine(), "客服邮箱:", "Email:") + info.email;
    }
    const auto& quiet = info.soundlessChannels;
    // Reaching the end means the channel is not listed, so an empty list allows the switches; a
    // listed channel loses all four buttons.
    switchesAllowed_ = std::find(quiet.begin(), quiet.end(), info.channelId) == quiet.end();
    RefreshSwitches();
}

void SettingPanel::RefreshSwitches() {
    BKMusic* player = BKMusic::instance(engine());
    // No player counts as on, which shows the close button of each pair.
    bool musicOn = !player || player->musicOn();
    bool soundOn = !player || player->soundOn();
    auto show = [](engine::Button* b, bool shown) {
        if (b) b->gameObject().SetActive(shown);
    };
    // With the switches allowed and the music off, the open button shows and the close button
    // hides. When they are not allowed, all four calls pass false.
    show(musicOpenBtn.get(), switchesAllowed_ && !musicOn);
    show(musicCloseBtn.get(), switchesAllowed_ && musicOn);
    show(soundOpenBtn.get(), switchesAllowed_ && !soundOn);
    show(soundCloseBtn.get(), switchesAllowed_ && soundOn);
}

void SettingPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}

void SettingPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Home);
}
