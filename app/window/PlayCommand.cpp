#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "app/Command.h"
#include "app/ContentCheck.h"
#include "app/ContentDir.h"
#include "app/DataFolder.h"
#include "app/WindowCommands.h"
#include "app/window/DesktopHabits.h"
#include "app/window/ProfileLock.h"
#include "app/window/WindowFlags.h"
#include "app/window/WindowLog.h"
#include "battle/AutoPlayer.h"
#include "battle/GamePanel.h"
#include "battle/GameScene.h"
#include "data/Catalogues.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MemoryPrefs.h"
#include "engine/PrefsLocation.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "legacy/LoadManager.h"
#include "platform/DeviceServices.h"
#include "platform/GameWindow.h"
#include "platform/InterfaceLayer.h"
#include "platform/MixerAudioBackend.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "sim/Scenario.h"
#include "sim/SessionRecorder.h"
#include "sim/SimRunner.h"

namespace {

constexpr const char* kStartScene = "StartScene";
constexpr const char* kBattleScene = "GameScene";
// What the demo's own profile owns, so it shows the skills: bombs, shields and cannon reloads (the
// shop's item ids), three of each.
constexpr int kDemoSkills[] = {5, 0, 2};
constexpr int kDemoSkillItems = 3;

struct PlayArgs {
    WindowFlags flags;
    std::string content;
    std::string lang;  // "zh" or "en"; empty: the device's language
    std::string scene;  // the scene to start in; empty: see FirstScene
    bool start = false;
    bool demo = false;
    int level = 1;
    bool levelGiven = false;
    std::string scenario;  // a simulator scenario to play in the window
    std::string record;    // write the session as a scenario here
    std::string events;    // write the session's event lines here, as `lanehold sim` does
};

// Where --events and --record write; false, with the reason on stderr, when a file cannot be made.
bool OpenEvents(const PlayArgs& args, std::ofstream& events) {
    if (args.events.empty()) return true;
    events.open(args.events, std::ios::binary | std::ios::trunc);
    if (events) return true;
    std::cerr << "--events " << args.events << ": cannot write the file\n";
    return false;
}

// Ties a recorder to a window: the frames it steps, the pointer and back key a person uses, and a
// flush at each scene load.
struct Recording {
    Recording(const std::string& file, nlohmann::ordered_json start, GameWindow& window, InterfaceLayer& ui,
              engine::Engine& engine)
        : recorder(file, std::move(start)) {
        window.afterStep.push_back([this](double dt) { recorder.Frame(dt); });
        ui.input().listener = [this](const engine::PointerFeed& feed) { recorder.Pointer(feed); };
        flushOnLoad = engine.sceneLoaded.Connect([this](const std::string&) { recorder.Flush(); });
    }
    SessionRecorder recorder;
    engine::Connection flushOnLoad;
};


// Whether someone hears this run: not one without a display, unless SDL_AUDIODRIVER names a device
// for it (disk). Only then is a missing sound device worth a warning.
bool SoundWanted(const PlayArgs& args) { return !args.flags.window.offscreen || SDL_getenv("SDL_AUDIODRIVER"); }

// Plays a scenario through the simulator's runner, which feeds its actions before each frame, while
// the window steps the engine at the scenario's frame time and draws it: the same battle, frame for
// frame, as `lanehold sim` plays. Its event lines are not written; the sound plays through SDL's audio
// driver (SDL_AUDIODRIVER), at the game's pace with --real-time.
int RunScenario(PlayArgs& args) {
    Scenario scenario;
    try {
        scenario = LoadScenario(args.scenario);
    } catch (const ScenarioError& e) {
        std::cerr << args.scenario << ": " << e.what() << "\n";
        return 2;
    }
    // The scenario's content is checked as play checks its own: a battle without its interface is no
    // picture of the game.
    std::filesystem::path content = scenario.content.empty() ? DefaultContentDir() : scenario.content;
    if (ContentCheck::AtLaunch(content, std::cerr) != 0) return 1;
    std::ofstream eventsFile;
    if (!OpenEvents(args, eventsFile)) return 2;
    std::ostringstream discarded;
    SimRunner runner(scenario, args.events.empty() ? static_cast<std::ostream&>(discarded) : eventsFile,
                     DefaultContentDir());
    // The recording starts from the scenario as written, its content found from wherever it is read.
    nlohmann::ordered_json start;
    if (!args.record.empty()) {
        std::ifstream in(args.scenario, std::ios::binary);
        start = nlohmann::ordered_json::parse(in, nullptr, false);
        if (!scenario.content.empty()) start["content"] = std::filesystem::absolute(scenario.content).string();
        start.erase("frames");
    }
    engine::Engine* engine = nullptr;
    try {
        engine = &runner.Begin();
    } catch (const ScenarioError& e) {
        std::cerr << args.scenario << ": " << e.what() << "\n";
        return 2;
    }
    engine->audio().SetBackend(MixerAudioBackend::Open({"", "dummy"}, SoundWanted(args)));
    int rc = 0;
    {
        // The window and its interface go before the runner's engine does.
        WindowOptions options = args.flags.window;
        options.fixedDt = scenario.dt;
        GameWindow window(options);
        if (!window.Open(*engine)) return 1;
        InterfaceLayer ui(window, *engine);
        std::optional<Recording> recording;
        if (!args.record.empty()) {
            recording.emplace(args.record, std::move(start), window, ui, *engine);
            if (std::string problem = recording->recorder.Write(); !problem.empty()) {
                std::cerr << problem << "\n";
                return 2;
            }
        }
        if (!scenario.frames.empty()) window.frameDt = [&] { return runner.FrameDt(); };
        bool running = true;
        window.beforeStep.push_back([&](float) {
            // After its end the battle goes on undisturbed, so later frames can still be seen.
            if (running) running = runner.BeforeFrame();
            if (args.events.empty()) discarded.str({});
        });
        window.afterStep.push_back([&](double) { runner.AfterFrame(); });
        rc = window.Run(*engine);
    }
    runner.Finish();
    return rc;
}

// A session in the window that is recorded or told: the simulator's runner attached to the game's own
// engine performs what the command line asks for (the automatic player, --start's lineup) and writes
// the event lines; its clock advances with the frames, so the session replays to the same end.
int RunTold(PlayArgs& args, engine::Engine& engine, uint64_t seed, const std::string& scene, GameWindow& window,
            InterfaceLayer& ui, DesktopHabits& habits) {
    std::ofstream eventsFile;
    if (!OpenEvents(args, eventsFile)) return 2;
    Scenario live;
    live.seed = seed;
    live.scene = scene;
    live.level = BrawnManager::Instance(engine).tempLevelId;
    live.autoplay = args.demo;
    if (engine.clock) live.clockStart = engine.clock->Now();
    // The run never ends by itself before its last frame; the simulator's limit still holds.
    live.until = Scenario::Until::Time;
    live.untilTime = kSimTimeLimit;
    if (args.start && !args.demo) {
        SimAction start;
        start.kind = SimAction::Kind::StartGame;
        start.where = "actions[0]";
        if (auto* cat = Catalogues::Shared(engine))
            for (int i = 0; i < GamePanel::kPlantSlots && i < static_cast<int>(cat->plants.plants.size()); ++i)
                start.plants.push_back(i);
        live.actions.push_back(start);
    }
    std::ostringstream discarded;
    SimRunner runner(live, args.events.empty() ? static_cast<std::ostream&>(discarded) : eventsFile);
    std::optional<Recording> recording;
    if (!args.record.empty()) {
        recording.emplace(args.record, SessionRecorder::StartOf(engine, live, true), window, ui, engine);
        if (std::string problem = recording->recorder.Write(); !problem.empty()) {
            std::cerr << problem << "\n";
            return 2;
        }
        habits.OnBackKey([&recording](std::string_view key) { recording->recorder.Key(key); });
    }
    try {
        runner.Attach(engine);
    } catch (const ScenarioError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    bool running = true;
    window.beforeStep.push_back([&](float) {
        if (running) running = runner.BeforeFrame();
        if (args.events.empty()) discarded.str({});
    });
    window.afterStep.push_back([&](double) { runner.AfterFrame(); });
    int rc = 0;
    try {
        rc = window.Run(engine);
    } catch (const std::exception& e) {
        // The recording and the lines so far are still written.
        engine::LogError(std::string("the game stopped: ") + e.what());
        rc = 1;
    }
    runner.Finish();
    habits.OnBackKey(nullptr);
    return rc;
}

// The scene the game starts in: the one named, else a battle when one was asked for, else the start
// scene; empty (with the reason on stderr) when the named scene does not exist.
std::string FirstScene(const PlayArgs& args, engine::Engine& engine) {
    auto exists = [&](const std::string& scene) {
        return engine.resources().RegularFile("scenes/" + scene + ".json").has_value();
    };
    if (!args.scene.empty()) {
        if (exists(args.scene)) return args.scene;
        std::cerr << "--scene " << args.scene << ": there is no scenes/" << args.scene << ".json in "
                  << engine.contentDir().string() << "\n";
        return {};
    }
    if (args.levelGiven || args.start || args.demo || !exists(kStartScene)) {
        if (!args.levelGiven && !args.start && !args.demo)
            engine::Log(std::string("there is no ") + kStartScene + " in the content: starting with the battle");
        return kBattleScene;
    }
    return kStartScene;
}

int RunPlay(PlayArgs& args) {
    WindowLog log(kPlayCommand.name, args.flags.verbose);
    if (!args.scenario.empty()) return RunScenario(args);
    // Two copies on one profile would overwrite each other's coins, energy and levels.
    std::optional<ProfileLock> lock;
    if (auto folder = engine::DataFolder(kDataFolder)) {
        lock.emplace(*folder);
        if (lock->runningElsewhere()) {
            std::cerr << "the game is already running on the profile in " << folder->string()
                      << "; one copy at a time may play it\n";
            return 1;
        }
        if (!lock->problem().empty())
            engine::LogWarning("profile: " + lock->problem() + "; a second copy of the game would not be stopped");
    }
    std::filesystem::path content =
        args.content.empty() ? DefaultContentDir() : std::filesystem::path(args.content);
    if (int refused = ContentCheck::AtLaunch(content, std::cerr)) return refused;
    // The demo plays on a profile of its own: it spends nothing of the player's saved one. (It outlives
    // the engine that points to it.)
    engine::MemoryPrefs demoProfile;
    // Each session plays its own battle; a recording keeps the seed, so it still replays.
    const uint64_t seed = (static_cast<uint64_t>(std::random_device{}()) << 32 | std::random_device{}()) | 1;
    engine::Engine engine({content, seed});
    std::string scene = FirstScene(args, engine);
    if (scene.empty()) return 2;
    // The stored profile, the local clock, the device language and the sound device.
    DeviceServices device(kDataFolder);
    device.Attach(engine, SoundWanted(args));
    if (!args.lang.empty())
        device.locale().language = args.lang == "zh" ? engine::Language::Chinese : engine::Language::English;
    GameWindow window(args.flags.window);
    if (!window.Open(engine)) return 1;
    InterfaceLayer ui(window, engine);
    DesktopHabits habits(window, engine);
    if (args.demo) {
        engine.prefs = &demoProfile;
        // A first run's energy and level, so that NEXT LEVEL and PLAY AGAIN go on as for a new player.
        BrawnManager::Instance(engine).SeedFirstRun();
        for (int skill : kDemoSkills) BrawnManager::Instance(engine).SetSkillCount(skill, kDemoSkillItems);
    }
    if (args.levelGiven || args.start || args.demo) BrawnManager::Instance(engine).tempLevelId = args.level;
    if (!args.record.empty() || !args.events.empty()) {
        int rc = RunTold(args, engine, seed, scene, window, ui, habits);
        device.prefs().Save();
        return rc;
    }
    // What the start scene leaves behind, so a battle entered directly (--level, --demo) is heard too.
    engine.CreateObject("BKMusic")->AddComponent<BKMusic>();
    if (!engine.LoadSceneNow(scene)) engine::LogError("could not load the scene " + scene);
    // --start skips the selection with the first five plants; the demo picks its own and plays through
    // the same pointer.
    std::unique_ptr<AutoPlayer> autoplayer;
    if (args.demo) autoplayer = std::make_unique<AutoPlayer>(engine);
    else if (args.start)
        if (GameScene* battle = GameScene::Instance(engine)) battle->StartWithFirstPlants();
    if (autoplayer) window.beforeStep.push_back([&](float) { autoplayer->Tick(); });
    int rc = window.Run(engine);
    device.prefs().Save();
    return rc;
}

// The older flow from its loading scene, with play's window and language options.
const CommandRegistrar kClassic(kClassicCommand.name, kClassicCommand.help, [](CLI::App& app) {
    auto args = std::make_shared<PlayArgs>();
    AddWindowOptions(app, args->flags);
    app.add_option("--content", args->content, "Content directory (default: the shipped one)");
    app.add_option("--lang", args->lang, "Language of the game's texts, zh or en (default: from LANG)")
        ->check(CLI::IsMember({"zh", "en"}));
    args->scene = LoadManager::kSceneName;
    return std::function<int()>([args] { return RunPlay(*args); });
});

const CommandRegistrar kPlay(kPlayCommand.name, kPlayCommand.help, [](CLI::App& app) {
    auto args = std::make_shared<PlayArgs>();
    AddWindowOptions(app, args->flags);
    app.add_option("--content", args->content, "Content directory (default: the shipped one)");
    app.add_option("--lang", args->lang, "Language of the game's texts, zh or en (default: from LANG)")
        ->check(CLI::IsMember({"zh", "en"}));
    app.add_option("--scene", args->scene,
                   "Start in this scene (StartScene, MainScene, LoadScene, GameScene...; default: StartScene)");
    app.add_flag("--start", args->start, "Start the battle at once with the first five plants, skipping the selection");
    // Said before the range, which would call "abc" out of range.
    CLI::Validator whole(
        [](std::string& v) -> std::string {
            bool digits = !v.empty() && std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c); });
            return digits ? "" : v + " is not a number";
        },
        "NUMBER");
    CLI::Option* level = app.add_option("--level", args->level, "Go straight to this level's battle (1 to 10)")
                             ->check(whole)
                             ->check(CLI::Range(1, BrawnManager::MaxLevel));
    app.add_flag("--demo", args->demo, "Let the automatic player play a battle on a profile of its own (a few skills, the saved one untouched): it drags the cards and skills and collects the suns");
    CLI::Option* scenario =
        app.add_option("--scenario", args->scenario,
                       "Play a simulator scenario (actions, seed, frame time) in the window; with --screenshot F --at T "
                       "it saves the frame at T");
    app.add_option("--record", args->record,
                   "Write the session as it is played to this scenario file (seed, settings, frame times, pointer "
                   "and keys), which lanehold sim and play --scenario replay");
    app.add_option("--events", args->events,
                   "Write the session's event lines to this file, as lanehold sim writes them");
    // The scenario names its own content, language, scene and level, and plays its own actions.
    for (const char* name : {"--content", "--lang", "--scene", "--level", "--start", "--demo"})
        scenario->excludes(app.get_option(name));
    return std::function<int()>([args, level] {
        args->levelGiven = level->count() > 0;
        return RunPlay(*args);
    });
});

}  // namespace
