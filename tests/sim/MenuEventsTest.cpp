/*
 * Checks what the simulator writes for the engine and service calls the menus rely on: the local
 * clock, stored values, sounds, channel requests and scene loads. SteppedRun drives a SimRunner by
 * hand on an empty scene, so a test can call the engine between frames and then compare the lines
 * written. The clock tests read the time at chosen frames; the last test makes its calls in a
 * single frame and expects their lines in call order, then checks the service's answers and the
 * dumped profile.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include "SimHarness.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"

namespace {

using nlohmann::json;

// Runs a scenario a frame at a time, calling `between` with the engine before each frame (frame 0 first).
struct SteppedRun {
    SimHarness h;
    std::vector<json> lines;

    // A scene of its own: nothing in it asks for anything.
    SteppedRun() { h.content.WriteJson("scenes/Empty.json", {{"objects", json::array()}}); }

    // Points the scenario at the harness's own content directory, where the constructor put the
    // Empty scene, then repeats the frame loop until BeforeFrame ends it. `between` comes before
    // that check, so it is also called for the frame that is never stepped, one time more than
    // Step.
    void Run(json scenario, const std::function<void(engine::Engine&, int frame)>& between) {
        scenario["content"] = h.content.dir().string();
        Scenario s = ParseScenario(scenario, h.content.dir());
        std::ostringstream out;
        {
            // The inner block ends the runner before its output is read, while the stream it
            // writes to is still alive.
            SimRunner runner(s, out);
            engine::Engine& e = runner.Begin();
            for (int frame = 0;; ++frame) {
                between(e, frame);
                if (!runner.BeforeFrame()) break;
                e.Step(s.dt);
                runner.AfterFrame();
            }
            runner.Finish();
        }
        // The raw text is kept in the harness too, so a failing check can print the whole run.
        h.text = out.str();
        std::istringstream in(h.text);
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    }
    // The lines of these kinds, without their time.
    std::vector<json> Of(const std::set<std::string>& kinds) const {
        std::vector<json> out;
        // Each line is copied on purpose: its time is erased below, and `lines` must keep it.
        for (json l : lines)
            if (kinds.count(l["ev"])) {
                l.erase("t");
                out.push_back(l);
            }
        return out;
    }
};

TEST(SimClock, StartsAtTheScenarioDateAndMovesWithUnscaledTimeAndItsActions) {
    SteppedRun run;
    std::vector<std::string> seen;
    // A paused game does not stop the local clock.
    run.Run({{"scene", "Empty"},
             {"dt", 0.25},
             {"clock", {{"start", "2026-12-31T23:55:00"}}},
             {"actions", {{{"at", 1}, {"advanceClock", 650}}}},
             {"until", {{"time", 2}}}},
            [&](engine::Engine& e, int frame) {
                // From here scaled time stands still, yet the clock, the action at 1 s and the end
                // at 2 s must still come.
                if (frame == 1) e.timeScale = 0;
                // With steps of 0.25 s, frame 5 comes after 1.25 s: 23:55:00 plus 650 s from the
                // action plus 1.25 s is 00:05:51 on the next day. Frame 8 comes after 2 s, which
                // gives 00:05:52.
                if (frame == 0 || frame == 5 || frame == 8) seen.push_back(e.clock->Now().IsoText());
            });
    EXPECT_EQ(seen,
              (std::vector<std::string>{"2026-12-31T23:55:00", "2027-01-01T00:05:51", "2027-01-01T00:05:52"}))
        << run.h.text;
    EXPECT_EQ(run.Of({"timeScale"}), (std::vector<json>{{{"ev", "timeScale"}, {"value", 0.0}}}))
        << run.h.text;
}

TEST(SimClock, WithoutAStartTheClockKeepsItsFixedDate) {
    SteppedRun run;
    std::string first;
    run.Run({{"scene", "Empty"}, {"until", {{"time", 0.1}}}}, [&](engine::Engine& e, int frame) {
        // Frame 0 is read before any step has moved the clock, so the text is the exact starting
        // date.
        if (frame == 0) first = e.clock->Now().IsoText();
    });
    EXPECT_EQ(first, "2024-01-01T12:00:00");
}

TEST(SimMenuEvents, WritesSoundsRequestsAndScenesAsTheGameMakesThem) {
    SteppedRun run;
    // Empty until the video's callback answers, so a callback that never comes is told apart from
    // a refused reward.
    std::optional<bool> watched;
    std::vector<std::optional<std::string>> images;
    ChannelInfo info;
    bool shortcut = false;
    run.Run(
        {{"scene", "Empty"},
         {"prefs", {{"TestCoins", 5}}},
         {"service",
          {{"rewarded", false},
           {"images", {{"3", true}, {"1", false}}},
           {"shortcut", true},
           {"channel",
            {{"safeArea", 40}, {"moreGames", true}, {"email", "help@example.org"}, {"channelId", "c7"}}}}},
         {"actions", {{{"at", 0.5}, {"dump", true}}}},
         {"until", {{"time", 1}}}},
        [&](engine::Engine& e, int frame) {
            // Everything happens in one frame, so the order of the expected lines is simply the
            // order of these calls.
            if (frame != 2) return;
            // Added to the 5 coins the scenario starts with, so the value written is 45.
            BrawnManager::Instance(e).AddCoins(40);
            e.prefs->SetFloat("MusicValue", 0.25f);
            e.prefs->SetString("checkDay", "x");
            e.prefs->DeleteKey("checkDay");
            BKMusic::Play(e, "Sounds/Button");
            // Stores SoundValue and applies to later sounds: the first button sound is written at
            // volume 1, the second at 0.5. The music in between stays at 1, although MusicValue
            // was stored as 0.25 directly in the prefs.
            BKMusic::instance(e)->ChangeSoundValue(0.5f);
            BKMusic::instance(e)->PlayMusic("Sounds/BGM");
            BKMusic::Play(e, "Sounds/Button");
            ChannelService& service = ChannelService::Of(e);
            service.ShowAlert("Unlock level failed!");
            service.ShowVideo("Levels", [&](bool ok) { watched = ok; });
            // Slot 3 is set to true in the scenario and slot 1 to false, so the first answer must
            // hold a value and the second must be empty.
            for (int slot : {3, 1})
                service.CustomizeImg(slot, [&](std::optional<std::string> s) { images.push_back(s); });
            service.GetChannelInfo([&](const ChannelInfo& i) { info = i; });
            service.HasShortcutInstalled([&](bool installed) { shortcut = installed; });
            e.LoadScene("Empty");
        });
    // The whole list is compared, so an extra line of these kinds fails as well. A deleted key is
    // written with a null value, an alert gives both an ad line and an alert line, and the first
    // scene line is the run's own start.
    EXPECT_EQ(run.Of({"prefs", "sound", "ad", "alert", "scene"}),
              (std::vector<json>{{{"ev", "scene"}, {"name", "Empty"}},
                                 {{"ev", "prefs"}, {"key", "TestCoins"}, {"value", 45}},
                                 {{"ev", "prefs"}, {"key", "MusicValue"}, {"value", 0.25}},
                                 {{"ev", "prefs"}, {"key", "checkDay"}, {"value", "x"}},
                                 {{"ev", "prefs"}, {"key", "checkDay"}, {"value", nullptr}},
                                 {{"ev", "sound"}, {"name", "Sounds/Button"}, {"volume", 1}},
                                 {{"ev", "prefs"}, {"key", "SoundValue"}, {"value", 0.5}},
                                 {{"ev", "sound"}, {"name", "Sounds/BGM"}, {"volume", 1}, {"music", true}},
                                 {{"ev", "sound"}, {"name", "Sounds/Button"}, {"volume", 0.5}},
                                 {{"ev", "ad"}, {"kind", "alert"}, {"arg", "Unlock level failed!"}},
                                 {{"ev", "alert"}, {"text", "Unlock level failed!"}},
                                 {{"ev", "ad"}, {"kind", "video"}, {"arg", "Levels"}},
                                 {{"ev", "ad"}, {"kind", "image"}, {"arg", "3"}},
                                 {{"ev", "ad"}, {"kind", "image"}, {"arg", "1"}},
                                 {{"ev", "ad"}, {"kind", "info"}, {"arg", ""}},
                                 {{"ev", "ad"}, {"kind", "shortcut"}, {"arg", ""}},
                                 {{"ev", "scene"}, {"name", "Empty"}}}))
        << run.h.text;
    // An empty optional does not equal false, so this also proves that the callback was called.
    EXPECT_EQ(watched, false);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_TRUE(images[0].has_value());
    EXPECT_FALSE(images[1].has_value());
    EXPECT_EQ(info.safeArea, 40);
    EXPECT_TRUE(info.moreGames);
    // The scenario's channel block does not name this field, so it must stay false.
    EXPECT_FALSE(info.privacy);
    EXPECT_EQ(info.email, "help@example.org");
    EXPECT_EQ(info.channelId, "c7");
    EXPECT_TRUE(shortcut);
    auto state = run.Of({"state"});
    ASSERT_EQ(state.size(), 1u);
    // The dump at 0.5 s follows the calls, hence 45 coins. Nothing else of the profile was stored,
    // so the remaining values are those of a profile without keys: zeros and empty lists, but
    // level 1 as tempLevelId.
    const json& profile = state[0]["profile"];
    EXPECT_EQ(profile["coins"], 45);
    EXPECT_EQ(profile["brawns"], 0);
    EXPECT_EQ(profile["levels"], 0);
    EXPECT_EQ(profile["tempLevelId"], 1);
    EXPECT_EQ(profile["packTaken"], 0);
    EXPECT_EQ(profile["skills"], json::object());
    EXPECT_EQ(profile["skins"], json::object());
    EXPECT_EQ(profile["currentSkin"], 0);
    EXPECT_EQ(profile["checkIn"]["states"], json({0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(state[0]["panels"], json::array());
}

}  // namespace
