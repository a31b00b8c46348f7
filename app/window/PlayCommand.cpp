#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/Command.h"
#include "app/ContentCheck.h"
#include "app/ContentDir.h"
#include "app/DataFolder.h"
#include "app/WindowCommands.h"
#include "app/window/QuickPlanting.h"
#include "app/window/WindowFlags.h"
#include "app/window/WindowLog.h"
#include "battle/GameScene.h"
#include "engine/Engine.h"
#include "profile/BrawnManager.h"
#include "engine/Log.h"
#include "platform/DeviceServices.h"
#include "platform/GameWindow.h"
#include "platform/InterfaceLayer.h"

namespace {

struct PlayArgs {
    WindowFlags flags;
    std::string content;
    std::string lang;  // "zh" or "en"; empty: the device's language
    bool start = false;
    bool demo = false;
    int level = 1;
};

// Until the selection panel exists, this key starts the battle with the first five plants.
constexpr SDL_Keycode kStartKey = SDLK_RETURN;

void StartWithFirstPlants(engine::Engine& engine) {
    if (GameScene* scene = GameScene::Instance(engine)) scene->StartWithFirstPlants();
}

int RunPlay(PlayArgs& args) {
    WindowLog log(kPlayCommand.name, args.flags.verbose);
    std::filesystem::path content =
        args.content.empty() ? DefaultContentDir() : std::filesystem::path(args.content);
    if (ContentCheck check = ContentCheck::Run(content); !check.ok()) {
        check.Report(std::cerr, std::cerr);
        return 1;
    }
    engine::Engine engine({content, static_cast<uint64_t>(SDL_GetTicks64()) | 1});
    // The stored profile, the local clock, the device language and the sound device.
    DeviceServices device(kDataFolder);
    device.Attach(engine);
    if (!args.lang.empty())
        device.locale().language = args.lang == "zh" ? engine::Language::Chinese : engine::Language::English;
    GameWindow window(args.flags.window);
    if (!window.Open(engine)) return 1;
    InterfaceLayer ui(window, engine);
    BrawnManager::Instance(engine).tempLevelId = args.level;
    if (!engine.LoadSceneNow("GameScene")) engine::LogError("could not load the battle scene");
    bool started = false;
    if (args.start || args.demo) {
        started = true;
        StartWithFirstPlants(engine);
    }
    window.eventHandlers.push_back([&](const SDL_Event& e) {
        if (e.type != SDL_KEYDOWN || e.key.keysym.sym != kStartKey || started) return false;
        started = true;
        StartWithFirstPlants(engine);
        return true;
    });
    QuickPlanting planting(engine, args.demo);
    window.eventHandlers.push_back([&](const SDL_Event& e) { return planting.HandleEvent(e); });
    window.beforeStep.push_back([&](float) { planting.Tick(); });
    int rc = window.Run(engine);
    device.prefs().Save();
    return rc;
}

const CommandRegistrar kPlay(kPlayCommand.name, kPlayCommand.help, [](CLI::App& app) {
    auto args = std::make_shared<PlayArgs>();
    AddWindowOptions(app, args->flags);
    app.add_option("--content", args->content, "Content directory (default: the shipped one)");
    app.add_option("--lang", args->lang, "Language of the game's texts, zh or en (default: from LANG)")
        ->check(CLI::IsMember({"zh", "en"}));
    app.add_flag("--start", args->start, "Start the battle at once with the first five plants");
    app.add_option("--level", args->level, "Level to play (1 to 10)")->check(CLI::Range(1, BrawnManager::MaxLevel));
    app.add_flag("--demo", args->demo, "Start at once and let the game plant and collect suns by itself");
    return std::function<int()>([args] { return RunPlay(*args); });
});

}  // namespace
