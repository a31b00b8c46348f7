#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../RunCommand.h"
#include "../TempContent.h"
#include "../TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A window session, headless and silent, with its data folder (profile and log) in `data`.
CommandOutcome Play(const std::string& args, const fs::path& data) {
    return RunCommand("env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LANEHOLD_DATA_DIR='" + data.string() +
                      "' timeout 120 '" + LANEHOLD_BINARY + "' play --offscreen " + args);
}

// The same, stopped as Ctrl+C in its terminal stops it, two seconds after its first scene has loaded
// (when the recording is first written). Job control keeps SIGINT from being ignored in the background.
CommandOutcome PlayUntilCtrlC(const std::string& args, const fs::path& data, const fs::path& recording) {
    const std::string play = "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LANEHOLD_DATA_DIR='" + data.string() +
                             "' timeout 120 '" + LANEHOLD_BINARY + "' play --offscreen " + args;
    return RunCommand("bash -c \"set -m; " + play + " & game=\\$!; for i in \\$(seq 600); do [ -s '" +
                      recording.string() + "' ] && break; sleep 0.1; done; sleep 2; kill -INT \\$game; wait \\$game\"");
}

// Plays the recording with `lanehold sim` and finds the window's own lines, byte for byte.
void ExpectReplayMatches(const fs::path& recording, const fs::path& events) {
    ASSERT_TRUE(fs::exists(recording));
    const std::string window = Read(events);
    CommandOutcome sim = RunCommand(std::string("'") + LANEHOLD_BINARY + "' sim '" + recording.string() + "'");
    ASSERT_EQ(sim.code, 0) << sim.err;
    EXPECT_EQ(sim.out, window);
    EXPECT_FALSE(fs::exists(recording.string() + ".part"));
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

struct DemoSession {
    const char* name;
    const char* args;  // after --demo --record R --events E
    bool ctrlC;        // stopped by Ctrl+C, else by its last screenshot
    const char* holds;  // a line the session must have written
};

void PrintTo(const DemoSession& s, std::ostream* os) { *os << s.name; }

class DemoReplay : public testing::TestWithParam<DemoSession> {};

// The automatic player plays through the pointer; its session, recorded, plays again headless to the
// same lines: a screenshot run at a fixed frame time, and a real-time one that Ctrl+C stops, whose
// recording is still complete.
TEST_P(DemoReplay, PlaysToTheSameLinesHeadless) {
    TempDir dir;
    const fs::path recording = dir.path() / "demo.json", events = dir.path() / "window.txt";
    std::string args = std::string("--demo --record '") + recording.string() + "' --events '" + events.string() +
                       "' " + GetParam().args;
    if (size_t shot = args.find("SHOT"); shot != std::string::npos)
        args.replace(shot, 4, "'" + (dir.path() / "shot.png").string() + "'");
    CommandOutcome r = GetParam().ctrlC ? PlayUntilCtrlC(args, dir.path(), recording) : Play(args, dir.path());
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json rec = nlohmann::json::parse(Read(recording));
    EXPECT_EQ(rec["autoplay"], true);
    EXPECT_FALSE(rec["frames"].empty());
    const std::string window = Read(events);
    EXPECT_EQ(window.rfind("{\"t\":0.0000,\"ev\":\"scene\",\"name\":\"GameScene\"}\n", 0), 0u) << window;
    EXPECT_NE(window.find(GetParam().holds), std::string::npos) << window;
    EXPECT_NE(window.find("\"ev\":\"end\",\"reason\":\"closed\"}\n"), std::string::npos) << window;
    ExpectReplayMatches(recording, events);
}

INSTANTIATE_TEST_SUITE_P(
    , DemoReplay,
    testing::Values(DemoSession{"FixedFramesToVictory", "--fixed-dt 0.25 --screenshot SHOT --at 70", false,
                                "\"ev\":\"victory\""},
                    DemoSession{"RealTimeStoppedByCtrlC", "", true, "\"ev\":\"panel\""}));

// A session through the menus: home, the level list, the selection, a short battle and its result,
// played in the window from a scenario, recorded and replayed.
TEST(MenusReplay, PlaysToTheSameLinesHeadless) {
    TempContent content;
    content.Edit("data/levels.json", [](nlohmann::json& levels) {
        levels["levels"][0]["listSwamp"] = nlohmann::json::parse(R"([{"monterId": 0, "lastTime": 3.0}])");
    });
    nlohmann::json scenario =
        nlohmann::json::parse(Read(fs::path(LANEHOLD_SOURCE_DIR) / "tests/scenarios/replay_menus.json"));
    scenario["content"] = content.dir().string();
    TempDir dir;
    const fs::path file = dir.path() / "menus.json", recording = dir.path() / "session.json",
                   events = dir.path() / "window.txt";
    std::ofstream(file) << scenario.dump();
    CommandOutcome r = Play("--scenario '" + file.string() + "' --record '" + recording.string() + "' --events '" +
                                events.string() + "' --screenshot '" + (dir.path() / "shot.png").string() + "' --at 43",
                            dir.path());
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string window = Read(events);
    std::vector<std::string> path = {R"("name":"MainPanel","shown":true)",  R"("name":"LevelPanel","shown":true)",
                                     R"("name":"SelectPanel","shown":true)", R"("ev":"planted")",
                                     R"("name":"WinPanel","shown":true)",   R"("reason":"event")"};
    size_t at = 0;
    for (const std::string& step : path) {
        at = window.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << " missing in order from\n" << window;
    }
    EXPECT_EQ(Count(window, "\"ev\":\"refused\""), 0u) << window;
    ExpectReplayMatches(recording, events);
}

}  // namespace
