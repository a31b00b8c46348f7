// Any bytes as a scenario, run for a few hundred frames on the shipped content when it reads: every
// action, dump and event line of the runner meets the input, and nothing but a ScenarioError escapes
// (an uncaught exception, a hang or a sanitizer report is the finding).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "fuzz/FuzzDir.h"
#include "sim/Scenario.h"
#include "sim/SimRunner.h"

namespace {

// Enough frames for the opening actions of a scenario, few enough for hundreds of runs a minute.
constexpr int kMaxFrames = 240;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzDir dir("run");
    static bool quiet = [] {
        engine::SetLogSink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    std::filesystem::path file = dir.path() / "scenario.json";
    FuzzDir::Write(file, data, size);
    Scenario scenario;
    try {
        scenario = LoadScenario(file);
    } catch (const ScenarioError&) {
        return 0;
    }
    // The shipped content only: a path in the input could name any folder of the machine.
    scenario.content.clear();
    std::ostringstream out;
    try {
        SimRunner runner(scenario, out, LANEHOLD_SOURCE_DIR "/content");
        engine::Engine& engine = runner.Begin();
        for (int frame = 0; frame < kMaxFrames && runner.BeforeFrame(); ++frame) {
            engine.Step(scenario.dt);
            runner.AfterFrame();
        }
        runner.Finish();
    } catch (const ScenarioError&) {
    }
    return 0;
}
