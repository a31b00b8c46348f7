#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "services/ChannelService.h"

namespace engine {
class Engine;
}

// The channel service's screens in a window: the reward break for a rewarded video, a toast for an
// alert, a page for the privacy policy and more games, and the end of the program for quit. Set it as
// the engine's ChannelService presenter for as long as it lives.
class ServiceScreens : public ServicePresenter {
public:
    // `quit` ends the program (the window closes after the frame).
    ServiceScreens(engine::Engine& engine, std::function<void()> quit);

    void PlayVideo(const std::string& tag, std::function<void(bool)> done) override;
    void ShowAlert(const std::string& text) override;
    void ShowPage(std::string_view page) override;
    void Quit() override;
    // A desktop has no account: logging out starts the game again from its start screen.
    void Logout() override;

    // What a desktop channel offers: the two pages exist here, the rest stays off.
    static ChannelConfig DesktopConfig();
    static constexpr const char* kStartScene = "StartScene";

private:
    engine::Engine& engine_;
    std::function<void()> quit_;
};
