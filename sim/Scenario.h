#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/ui/PointerFeed.h"
#include "services/ChannelService.h"

// Frame times and the simulated time a run may cover: every run ends after at most
// kSimTimeLimit / kSimMinDt frames (3.6 million).
constexpr double kSimMinDt = 0.001;
constexpr double kSimMaxDt = 1;
constexpr double kSimTimeLimit = 3600;
// The most one "advanceClock" moves the local clock on: a year, enough for any absence a test needs.
constexpr double kSimMaxClockStep = 366.0 * 86400;

// A scripted battle for the simulator, read from a scenario file.
struct SimAction {
    enum class Kind { StartGame, Place, Spawn, Damage, Dump, Plant, Collect, Pointer, Press, AdvanceClock, Skill };
    enum class Press { Down, Move, Up };
    double at = 0;  // unscaled seconds since the start
    Kind kind = Kind::Dump;
    std::string where;  // "actions[i]", for error lines
    std::vector<int> plants, skills;  // StartGame
    int plant = 0, monster = 0, row = 0, col = 0, amount = 0;
    int card = 0;  // Plant, Skill: the HUD's card slot
    // Skill: what the card is carried to: the plant on (row, col), the cannon of `row`, or the frontmost
    // living monster of `row`.
    enum class SkillTarget { Plant, Cannon, Monster };
    SkillTarget skillTarget = SkillTarget::Plant;
    Press press = Press::Move;  // Pointer
    double x = 0, y = 0;        // Pointer: world units
    // Press: "Panel/field", "Panel/field/index" (index -1 when absent) or "Panel/field/index/part", a
    // button or object field of the entry's components (part empty when absent), as written.
    std::string target, panel, field, part;
    int index = -1;
    double seconds = 0;  // AdvanceClock
};

// A person's input during a recorded session, fed before the frame it came in: a pointer event at a
// screen point (logical pixels), or the back key ("Escape", or "AC Back", a phone's).
struct SimInput {
    uint64_t frame = 0;  // how many frames had been stepped when it came
    bool key = false;    // the back key; else `pointer`
    engine::PointerFeed pointer;
    std::string keyName;
    std::string where;  // "input[i]", for error lines
};

// A run of equal frame times: `count` frames of `dt` seconds each.
struct SimFrames {
    double dt = 0;
    uint64_t count = 0;
};

struct Scenario {
    uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    std::string language = "en";
    std::filesystem::path content;  // empty: the shipped content
    nlohmann::json prefs = nlohmann::json::object();
    std::string scene = "GameScene";
    int level = 1;
    std::vector<SimAction> actions;  // ordered by "at", ties in file order
    bool autoplay = false;           // the automatic player plays the battle
    std::optional<engine::DateTime> clockStart;  // the local clock's start; none: the runner's fixed date
    ChannelConfig service;                       // how the channel service answers
    bool serviceScreens = false;                 // it shows its screens as in a window (reward breaks...)
    // A recorded session's frame times, in order; empty: every frame takes `dt`. With frames the run
    // ends when they run out, and by default not at the result.
    std::vector<SimFrames> frames;
    std::vector<SimInput> input;  // ordered by frame, ties in file order

    enum class Until { Default, Event, Time };
    Until until = Until::Default;
    std::string untilEvent;
    double untilTime = 900;
};

// A scenario that cannot run; what() names the field, e.g. `field "actions[2].place.row": ...`.
struct ScenarioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Event names the simulator can write; "until" accepts these.
const std::vector<std::string>& SimEventNames();

// Parses a scenario; relative "content" paths are taken from `baseDir` (the scenario file's folder).
Scenario ParseScenario(const nlohmann::json& doc, const std::filesystem::path& baseDir);
// Reads and parses the file; unreadable or malformed JSON is a ScenarioError too.
Scenario LoadScenario(const std::filesystem::path& file);
