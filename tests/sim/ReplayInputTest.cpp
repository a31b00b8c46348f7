#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../TempDir.h"
#include "SimHarness.h"
#include "battle/PlayerPointer.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "panelkit/UIManager.h"
#include "sim/SessionRecorder.h"
#include "ui/home/MainPanel.h"

namespace {

using nlohmann::json;

// The screen centre of the home's play button, as the window shows it once the home is up.
engine::Vec2 PlayButtonCentre(SimHarness& sim) {
    Scenario s = ParseScenario({{"content", sim.content.dir().string()}, {"scene", "MainScene"}}, sim.content.dir());
    std::ostringstream out;
    SimRunner runner(s, out);
    engine::Engine& engine = runner.Begin();
    for (int frame = 0; frame < 30 && runner.BeforeFrame(); ++frame) {
        engine.Step(runner.FrameDt());
        runner.AfterFrame();
    }
    engine::Vec2 centre{-1, -1};
    if (MainPanel* home = UIManager::Find<MainPanel>(engine); home && home->playOneBtn)
        PlayerPointer::ScreenCentre(home->playOneBtn->gameObject(), centre);
    runner.Finish();
    return centre;
}

size_t IndexOf(const std::vector<json>& lines, const json& part) {
    auto it = std::find_if(lines.begin(), lines.end(), [&](const json& l) {
        return std::all_of(part.items().begin(), part.items().end(),
                           [&](const auto& kv) { return l.contains(kv.key()) && l[kv.key()] == kv.value(); });
    });
    return static_cast<size_t>(it - lines.begin());
}

// A person's recorded input reaches the game before its frame: a click on the home's play button
// opens the level list, and the back key closes it again; the recorded frame times are the run's.
TEST(ReplayInput, ClicksAndTheBackKeyActAtTheirFrames) {
    SimHarness sim;
    engine::Vec2 at = PlayButtonCentre(sim);
    ASSERT_GE(at.x, 0);
    json scenario = {{"scene", "MainScene"},
                     {"frames", json::array({json::array({0.02, 40}), json::array({0.05, 20})})},
                     {"input",
                      {{{"frame", 40}, {"move", {at.x, at.y}}},
                       {{"frame", 40}, {"down", {at.x, at.y}}},
                       {{"frame", 41}, {"up", {at.x, at.y}}},
                       {{"frame", 55}, {"key", "Escape"}}}}};
    std::vector<json> lines = sim.Run(scenario);
    size_t shown = IndexOf(lines, {{"ev", "panel"}, {"name", "LevelPanel"}, {"shown", true}});
    ASSERT_LT(shown, lines.size()) << sim.text;
    // The release went in before frame 41: forty frames of 0.02 s and one of 0.05 s.
    EXPECT_EQ(lines[shown]["t"], 0.85) << sim.text;
    size_t hidden = IndexOf(lines, {{"ev", "panel"}, {"name", "LevelPanel"}, {"shown", false}});
    ASSERT_LT(hidden, lines.size()) << sim.text;
    EXPECT_EQ(lines[hidden]["t"], 0.8 + 0.05 * 15) << sim.text;
    EXPECT_EQ(lines.back(), json({{"t", 1.8}, {"ev", "end"}, {"reason", "closed"}}));
}

// What the recorder writes reads back as the same frames and input, whatever the run lengths.
TEST(ReplayInput, ARecordingReadsBackAsItWasWritten) {
    TempDir dir;
    const auto file = dir.path() / "session.json";
    {
        SessionRecorder recorder(file, {{"scene", "MainScene"}, {"until", {{"time", 3600}}}});
        recorder.Pointer({engine::PointerFeed::Kind::Move, engine::PointerEventData::kMouse, {12.25f, 700.5f}});
        for (double dt : {1.0 / 60, 1.0 / 60, 0.0123456789, 1.0 / 60}) recorder.Frame(dt);
        recorder.Pointer({engine::PointerFeed::Kind::Down, 2, {0.1f, -3.0f}});
        recorder.Pointer({engine::PointerFeed::Kind::Leave, 2, {}});
        recorder.Key("AC Back");
    }
    Scenario s = LoadScenario(file);
    ASSERT_EQ(s.frames.size(), 3u);
    EXPECT_EQ(s.frames[0].dt, 1.0 / 60);
    EXPECT_EQ(s.frames[0].count, 2u);
    EXPECT_EQ(s.frames[1].dt, 0.0123456789);
    EXPECT_EQ(s.frames[2].count, 1u);
    ASSERT_EQ(s.input.size(), 4u);
    EXPECT_EQ(s.input[0].frame, 0u);
    EXPECT_EQ(s.input[0].pointer.screen.x, 12.25f);
    EXPECT_EQ(s.input[1].frame, 4u);
    EXPECT_EQ(s.input[1].pointer.kind, engine::PointerFeed::Kind::Down);
    EXPECT_EQ(s.input[1].pointer.pointer, 2);
    EXPECT_EQ(s.input[2].pointer.kind, engine::PointerFeed::Kind::Leave);
    EXPECT_TRUE(s.input[3].key);
    EXPECT_EQ(s.until, Scenario::Until::Time);
}

}  // namespace
