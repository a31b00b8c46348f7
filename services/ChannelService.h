#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Signal.h"

namespace engine {
class Engine;
}

// What the distribution channel says about itself (the answer to "onChannelInfo").
struct ChannelInfo {
    int safeArea = 0;  // inset, in interface units, that panels keep clear of the screen's edge
    bool moreGames = false;
    bool privacy = false;
    std::string email;
    bool logout = false;
    std::string channelId;
    // Channels on which the game offers no music or sound switches of its own.
    std::vector<std::string> soundlessChannels;
};

// How the local service answers. The simulator sets it from its scenario; the window keeps the defaults.
struct ChannelConfig {
    bool rewarded = true;         // a rewarded video without a viewer (headless) counts as watched
    std::map<int, bool> images;   // custom image slot -> whether a picture arrives; absent: none
    ChannelInfo channel;
    bool shortcutInstalled = false;  // the answer to the shortcut query
};

// Shows the service's own screens; the window gives one, headless there is none.
class ServicePresenter {
public:
    virtual ~ServicePresenter() = default;
    // The reward break: `done(true)` when it was watched to the end, false when closed early.
    virtual void PlayVideo(const std::string& tag, std::function<void(bool)> done) = 0;
    // A short toast at the bottom of the screen.
    virtual void ShowAlert(const std::string& text) = 0;
    // A simple page: "privacy" or "moreGames".
    virtual void ShowPage(std::string_view page) = 0;
    // Ends the program.
    virtual void Quit() = 0;
    // Logs the player out of the channel.
    virtual void Logout() {}
};

// The advertising and channel service, kept local: it takes every request the game makes, tells its
// watchers, and answers on the main loop (on a later frame, never inside the call). One per engine.
class ChannelService {
public:
    explicit ChannelService(engine::Engine& engine) : engine_(engine) {}
    static ChannelService& Of(engine::Engine& engine);

    // Advert points, named as the watchers hear them.
    enum class AdPoint { Home, LevelChoice, Victory, Defeat, Common, InGame, Pause, LoadStart, LoadEnd };
    static const char* Name(AdPoint point);

    void ShowAdPoint(AdPoint point);
    // Rewarded video with its tag ("Levels", "Next", "Coins", "Brawns", "GetPackItem", "sign", "Draws").
    void ShowVideo(const std::string& tag, std::function<void(bool)> result);
    // An alert; the text is already picked by language.
    void ShowAlert(const std::string& text);
    void GetChannelInfo(std::function<void(const ChannelInfo&)> result);
    // Custom image slot 1 start, 2 loading, 3 home: the answer is a sprite path, or nothing.
    void CustomizeImg(int slot, std::function<void(std::optional<std::string> sprite)> result);
    // Operation request (command "onReqOperate"): 1 home scene, 2 battle, 3 victory, 4 defeat.
    void ReqOperate(int code);
    void PrivacyPolicy();
    void MoreGames();
    void Quit();
    void Logout();
    // The service runs one of the two: the game's exit panel, or exit at once.
    void QuitPrompt(std::function<void()> showExitPanel, std::function<void()> exitNow);
    // Icon advert (command "showIconNavtive" with "0_100").
    void ShowIconAdvert();
    // Shortcut query (command "onHasShortcutInstalled").
    void HasShortcutInstalled(std::function<void(bool)> result);

    ChannelConfig config;
    ServicePresenter* presenter = nullptr;

    // Every request as kind and argument: "point" (the point's name), "video" (tag), "alert" (text),
    // "info", "image" (slot), "operation" (code), "privacy", "moreGames", "quit", "logout",
    // "quitPrompt", "iconAdvert" ("0_100"), "shortcut".
    engine::Signal<std::string_view /*kind*/, std::string_view /*arg*/> requested;

private:
    void Tell(std::string_view kind, std::string_view arg = {});
    engine::Engine& engine_;
};
