#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/Command.h"
#include "app/ContentCheck.h"
#include "app/ContentDir.h"
#include "app/DataFolder.h"
#include "app/WindowCommands.h"
#include "app/window/WindowFlags.h"
#include "app/window/WindowLog.h"
#include "battle/AutoPlayer.h"
#include "battle/GameScene.h"
#include "engine/Engine.h"
#include "profile/BrawnManager.h"
#include "engine/Log.h"
#include "platform/DeviceServices.h"
#include "platform/GameWindow.h"
#include "platform/InterfaceLayer.h"
#include "sim/Scenario.h"
#include "sim/SimRunner.h"

namespace {

struct PlayArgs {
    WindowFlags flags;
    std::string content;
    std::string lang;  // "zh" or "en"; empty: the device's language
    bool start = false;
    bool demo = false;
    int level = 1;
    std::string scenario;  // a simulator scenario to play in the window
};


// Plays a scenario through the simulator's runner, which feeds its actions before each frame, while
// the window steps the engine at the scenario's frame time and draws it: the same battle, frame for
// frame, as `lanehold sim` plays. Its event lines are not written; the sound stays off.
int RunScenario(PlayArgs& args) {
    Scenario scenario;
    try {
        scenario = LoadScenario(args.scenario);
    } catch (const ScenarioError& e) {
        std::cerr << args.scenario << ": " << e.what() << "\n";
        return 2;
    }
    std::ostringstream discarded;
    SimRunner runner(scenario, discarded, DefaultContentDir());
    engine::Engine* engine = nullptr;
    try {
        engine = &runner.Begin();
    } catch (const ScenarioError& e) {
        std::cerr << args.scenario << ": " << e.what() << "\n";
        return 2;
    }
    int rc = 0;
    {
        // The window and its interface go before the runner's engine does.
        WindowOptions options = args.flags.window;
        options.fixedDt = scenario.dt;
        GameWindow window(options);
        if (!window.Open(*engine)) return 1;
        InterfaceLayer ui(window, *engine);
        bool first = true, running = true;
        window.beforeStep.push_back([&](float) {
            if (!first) runner.AfterFrame();
            first = false;
            // After its end the battle goes on undisturbed, so later frames can still be seen.
            if (running) running = runner.BeforeFrame();
            discarded.str({});
        });
        rc = window.Run(*engine);
    }
    runner.Finish();
    return rc;
}

int RunPlay(PlayArgs& args) {
    WindowLog log(kPlayCommand.name, args.flags.verbose);
    if (!args.scenario.empty()) return RunScenario(args);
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
    // Until the selection panel exists a person plays the first five plants, from the start; the demo
    // starts with its own lineup and plays through the same pointer.
    std::unique_ptr<AutoPlayer> autoplayer;
    if (args.demo) autoplayer = std::make_unique<AutoPlayer>(engine);
    else if (GameScene* scene = GameScene::Instance(engine)) scene->StartWithFirstPlants();
    if (autoplayer) window.beforeStep.push_back([&](float) { autoplayer->Tick(); });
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
    app.add_flag("--start", args->start, "Start the battle at once with the first five plants (what play does until the selection panel comes)");
    app.add_option("--level", args->level, "Level to play (1 to 10)")->check(CLI::Range(1, BrawnManager::MaxLevel));
    app.add_flag("--demo", args->demo, "Let the automatic player play: it drags the cards and collects the suns");
    app.add_option("--scenario", args->scenario,
                   "Play a simulator scenario (actions, seed, frame time) in the window; with --screenshot F --at T "
                   "it saves the frame at T");
    return std::function<int()>([args] { return RunPlay(*args); });
});

}  // namespace
