/*
 * Answers the game's advert and channel requests locally. A request is first announced on the
 * `requested` signal; some end there, others go on to the presenter or are answered from `config`.
 * Callbacks are posted to the engine and not run inside the call. Answers taken from `config` are
 * copied when the request is made, so changing it later does not alter an answer already queued.
 */
#include "services/ChannelService.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"

ChannelService& ChannelService::Of(engine::Engine& engine) { return engine.Context<ChannelService>(); }

const char* ChannelService::Name(AdPoint point) {
    switch (point) {
    case AdPoint::Home: return "home";
    case AdPoint::LevelChoice: return "levelChoice";
    case AdPoint::Victory: return "victory";
    case AdPoint::Defeat: return "defeat";
    case AdPoint::Common: return "common";
    case AdPoint::InGame: return "inGame";
    case AdPoint::Pause: return "pause";
    case AdPoint::LoadStart: return "loadStart";
    case AdPoint::LoadEnd: return "loadEnd";
    }
    // Reached only by a value outside the enum. With no default label, the compiler can warn when
    // a new point is left out of the switch.
    return "?";
}

void ChannelService::Tell(std::string_view kind, std::string_view arg) {
    requested.Emit(kind, arg);
}

void ChannelService::ShowAdPoint(AdPoint point) { Tell("point", Name(point)); }

void ChannelService::ShowVideo(const std::string& tag, std::function<void(bool)> result) {
    Tell("video", tag);
    if (presenter) {
        // The presenter answers when the player is done; the answer still waits for the main loop, and a
        // presenter that answers twice is heard once: the game grants a reward per answer.
        engine::Engine* e = &engine_;
        // Shared, because a std::function can be copied and every copy has to see the same flag.
        auto answered = std::make_shared<bool>(false);
        presenter->PlayVideo(tag, [e, result, answered](bool watched) {
            if (*answered) return;
            *answered = true;
            if (result) e->Post([result, watched] { result(watched); });
        });
        return;
    }
    bool watched = config.rewarded;
    if (result) engine_.Post([result, watched] { result(watched); });
}

void ChannelService::ShowAlert(const std::string& text) {
    Tell("alert", text);
    if (presenter) presenter->ShowAlert(text);
    else engine::Log("alert: " + text);
}

void ChannelService::GetChannelInfo(std::function<void(const ChannelInfo&)> result) {
    Tell("info");
    ChannelInfo info = config.channel;
    // The callback gets a reference to the copy inside the posted function, so it must copy
    // whatever it wants to keep.
    if (result) engine_.Post([result, info] { result(info); });
}

void ChannelService::CustomizeImg(int slot, std::function<void(std::optional<std::string>)> result) {
    Tell("image", std::to_string(slot));
    auto it = config.images.find(slot);
    std::optional<std::string> sprite;
    // A slot needs an entry that is true: slot 2 then gives "sprites/ui/custom2", while an absent
    // or false slot gives an empty optional.
    if (it != config.images.end() && it->second) sprite = "sprites/ui/custom" + std::to_string(slot);
    if (result) engine_.Post([result, sprite] { result(sprite); });
}

void ChannelService::ReqOperate(int code) { Tell("operation", std::to_string(code)); }

void ChannelService::PrivacyPolicy() {
    Tell("privacy");
    if (presenter) presenter->ShowPage("privacy");
}

void ChannelService::MoreGames() {
    Tell("moreGames");
    if (presenter) presenter->ShowPage("moreGames");
}

void ChannelService::Quit() {
    // Watchers are told first, since the presenter's Quit ends the program.
    Tell("quit");
    if (presenter) presenter->Quit();
}

void ChannelService::Logout() {
    Tell("logout");
    if (presenter) presenter->Logout();
}

void ChannelService::QuitPrompt(std::function<void()> showExitPanel, std::function<void()> exitNow) {
    Tell("quitPrompt");
    // A desktop has no system exit dialog of its own: the game's exit panel asks, and without one the
    // game exits as the player asked.
    std::function<void()> chosen = showExitPanel ? std::move(showExitPanel) : std::move(exitNow);
    // At most one of the two runs: the panel when both are given, and nothing is posted when both
    // are empty.
    if (chosen) engine_.Post(std::move(chosen));
}

void ChannelService::ShowIconAdvert() { Tell("iconAdvert", "0_100"); }

void ChannelService::HasShortcutInstalled(std::function<void(bool)> result) {
    Tell("shortcut");
    bool installed = config.shortcutInstalled;
    if (result) engine_.Post([result, installed] { result(installed); });
}
