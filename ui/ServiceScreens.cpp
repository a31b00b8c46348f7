/*
 * Carries out the channel service's requests with the game's own panels, toast and scene loading.
 * Each request looks up or opens what it needs through UIManager, so the object itself keeps only
 * the engine and the quit callback.
 */
#include "ui/ServiceScreens.h"

#include <utility>

#include "engine/Log.h"
#include "ui/RewardBreak.h"
#include "ui/ServicePage.h"
#include "ui/Toast.h"
#include "panelkit/UIManager.h"

ServiceScreens::ServiceScreens(engine::Engine& engine, std::function<void()> quit)
    : engine_(engine), quit_(std::move(quit)) {}

ChannelConfig ServiceScreens::DesktopConfig() {
    // Switches on the two pages and logout; other settings keep the defaults of ChannelConfig.
    ChannelConfig config;
    config.channel.moreGames = true;
    config.channel.privacy = true;
    config.channel.logout = true;
    config.channel.channelId = "desktop";
    return config;
}

void ServiceScreens::PlayVideo(const std::string& tag, std::function<void(bool)> done) {
    // Checked before ShowPanel, so a second request does not show a running break again.
    if (RewardBreak* showing = UIManager::Find<RewardBreak>(engine_); showing && showing->playing()) {
        showing->Play(tag, std::move(done));  // refused: the break showing keeps its viewer
        return;
    }
    RewardBreak* panel = UIManager::ShowPanel<RewardBreak>(engine_);
    if (!panel) {
        // Nobody can watch it: the game shows its failure alert and grants nothing.
        engine::LogWarning("reward break for " + tag + " cannot be shown: counted as not watched");
        // The requester still gets its answer, so it is not left waiting. An empty callback must
        // be skipped, since calling one throws.
        if (done) done(false);
        return;
    }
    panel->Play(tag, std::move(done));
}

void ServiceScreens::ShowAlert(const std::string& text) { Toast::Show(engine_, text); }

void ServiceScreens::ShowPage(std::string_view page) {
    // Testing the name first keeps an unknown page from opening an empty panel.
    if (!ServicePage::Knows(page)) {
        engine::LogWarning("there is no service page " + std::string(page));
        return;
    }
    if (ServicePage* panel = UIManager::ShowPanel<ServicePage>(engine_)) panel->Open(page);
}

void ServiceScreens::Logout() {
    // Panels can be kept across scene loads, so they are hidden here and not left to the load.
    for (const std::string& name : UIManager::Registered(engine_)) UIManager::HidePanel(engine_, name);
    engine_.LoadScene(kStartScene);
}

void ServiceScreens::Quit() {
    if (quit_) quit_();
}
