#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <iterator>
#include <regex>
#include <string>

#include "../RunCommand.h"
#include "../TempContent.h"
#include "../TempDir.h"

namespace {

namespace fs = std::filesystem;

// A window command run headless and silent, with its data folder (profile and log) in `data`. A
// command that wrongly opens a window and stays is cut off after a while instead of hanging the suite.
CommandOutcome Lanehold(const std::string& args, const fs::path& data, const std::string& env = "") {
    return RunCommand("env " + env + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LANEHOLD_DATA_DIR='" +
                      data.string() + "' timeout 60 '" + LANEHOLD_BINARY + "' " + args);
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A command line, what is in the data folder beforehand, and how the command ends.
struct Refusal {
    const char* args;
    int code;
    const char* err;  // the start of stderr; with `prepare`, a part of it
    std::function<void(const fs::path& data)> prepare = {};
    bool gameRunning = false;  // another copy of the game holds the profile meanwhile
    const char* out = "";      // a line stdout holds; empty: stdout stays empty
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.args; }

// Holds the profile's lock the way a running game does.
struct RunningGame {
    explicit RunningGame(const fs::path& data)
        : fd(open((data / "lanehold.lock").c_str(), O_RDWR | O_CREAT, 0644)) {
        flock(fd, LOCK_EX);
    }
    ~RunningGame() { close(fd); }
    int fd;
};

class WindowCommandRefusal : public testing::TestWithParam<Refusal> {};

// None of these opens a window but the data-folder cases: each ends at once with its code and says why
// on stderr; the data-folder cases say so and play on.
TEST_P(WindowCommandRefusal, EndsBeforeAnyWindowWithTheReasonOnStderr) {
    TempDir data;
    std::optional<RunningGame> game;
    if (GetParam().gameRunning) game.emplace(data.path());
    if (GetParam().prepare) GetParam().prepare(data.path());
    // A screenshot goes to the data folder, not the suite's.
    std::string args = std::regex_replace(GetParam().args, std::regex("SHOT"), (data.path() / "shot.png").string());
    args = std::regex_replace(args, std::regex("SOURCE"), LANEHOLD_SOURCE_DIR);
    args = std::regex_replace(args, std::regex("DATA"), data.path().string());
    CommandOutcome r = Lanehold(args, data.path());
    EXPECT_EQ(r.code, GetParam().code) << r.err;
    if (*GetParam().out)
        EXPECT_NE(r.out.find(GetParam().out), std::string::npos) << r.out;
    else
        EXPECT_EQ(r.out, "");
    if (GetParam().prepare) EXPECT_NE(r.err.find(GetParam().err), std::string::npos) << r.err;
    else EXPECT_EQ(r.err.rfind(GetParam().err, 0), 0u) << r.err;
}

void Fifo(const fs::path& file) { mkfifo(file.c_str(), 0644); }

INSTANTIATE_TEST_SUITE_P(
    , WindowCommandRefusal,
    testing::Values(Refusal{"play --offscreen --at 1", 2, "--at requires --screenshot\n"},
                    Refusal{"gallery --offscreen --at 1", 2, "--at requires --screenshot\n"},
                    Refusal{"--offscreen --at 1", 2, "--at requires --screenshot\n"},
                    Refusal{"play --offscreen --lang fr", 2, "--lang: fr not in {zh,en}"},
                    Refusal{"play --offscreen --level abc", 2, "--level: abc is not a number"},
                    Refusal{"--offscreen --level 11", 2, "--level: Value 11 not in range 1 to 10"},
                    Refusal{"play --offscreen --scene NoSuchScene", 2,
                            "--scene NoSuchScene: there is no scenes/NoSuchScene.json in "},
                    Refusal{"play --offscreen --no-such-flag", 2, "The following argument was not expected: --no-such-flag"},
                    Refusal{"play --offscreen --content /nonexistent/lanehold", 2,
                            "/nonexistent/lanehold: no such content directory\n"},
                    Refusal{"gallery --offscreen --content /nonexistent/lanehold", 2,
                            "/nonexistent/lanehold: no such content directory\n"},
                    // Times and sizes that would never end or never fit.
                    Refusal{"play --offscreen --screenshot x.png --at nan", 2, "--at: must be 0 to 3600 seconds, found nan"},
                    Refusal{"play --offscreen --screenshot x.png --at 1e300", 2,
                            "--at: must be 0 to 3600 seconds, found 1e300"},
                    Refusal{"play --offscreen --fixed-dt 1e-300", 2,
                            "--fixed-dt: must be 0 (real time) or 0.001 to 1 seconds, found 1e-300"},
                    Refusal{"gallery --offscreen --screenshot x.png --at nan", 2,
                            "--at: must be 0 to 3600 seconds, found nan"},
                    Refusal{"gallery --offscreen --crowd 2147483647", 2,
                            "--crowd: Value 2147483647 not in range 0 to 5000"},
                    // A scenario in the window: its content is checked, and it sets what these options would.
                    Refusal{"play --offscreen --scenario SOURCE/tests/scenarios/opening.json --lang zh", 2,
                            "--lang excludes --scenario\n"},
                    Refusal{"play --offscreen --scenario SOURCE/tests/scenarios/opening.json --level 3", 2,
                            "--level excludes --scenario\n"},
                    Refusal{"play --offscreen --scenario DATA/broken.json", 1, "UI/Canvas.json: not valid JSON",
                            [](const fs::path& data) {
                                fs::copy(fs::path(LANEHOLD_SOURCE_DIR) / "content", data / "content",
                                         fs::copy_options::recursive);
                                std::ofstream(data / "content/UI/Canvas.json") << "{";
                                std::ofstream(data / "broken.json") << R"({"content": "content", "until": {"time": 1}})";
                            }},
                    // Output that cannot be written.
                    Refusal{"play --offscreen --demo --record /nonexistent/lanehold/session.json", 2,
                            "--record /nonexistent/lanehold/session.json: cannot write the recording ("},
                    Refusal{"play --offscreen --scenario SOURCE/tests/scenarios/opening.json --events /nonexistent/e.txt", 2,
                            "--events /nonexistent/e.txt: cannot write the file\n"},
                    Refusal{"validate > /dev/full", 1,
                            "lanehold: the output could not be written (No space left on device)\n"},
                    Refusal{"sim SOURCE/tests/scenarios/opening.json > /dev/full", 1,
                            "lanehold: the output could not be written ("},
                    // The data folder.
                    Refusal{"play --offscreen --screenshot SHOT --at 0", 1, "the game is already running on the profile in ",
                            [](const fs::path&) {}, true},
                    Refusal{"play --offscreen --screenshot SHOT --at 0", 0, "profile.sqlite is not a regular file; moved it to",
                            [](const fs::path& data) { Fifo(data / "profile.sqlite"); }},
                    Refusal{"play --offscreen --screenshot SHOT --at 0", 0,
                            "lanehold.log (it is a FIFO, not a regular file)",
                            [](const fs::path& data) { Fifo(data / "lanehold.log"); }},
                    Refusal{"play --offscreen --screenshot SHOT --at 0", 0, "profile.sqlite-wal is not a regular file",
                            [](const fs::path& data) { Fifo(data / "profile.sqlite-wal"); }},
                    Refusal{"sim /nonexistent/battle.json", 2, "/nonexistent/battle.json: does not exist\n"},
                    Refusal{"--help", 0, "", {}, false, "lanehold play --help"}));

TEST(WindowCommands, VersionPrintsAndExitsZero) {
    TempDir data;
    CommandOutcome r = Lanehold("--version", data.path());
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(std::regex_match(r.out, std::regex("lanehold [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << r.out;
}

TEST(WindowCommands, ContentThatDoesNotValidateIsRefusedWithItsProblems) {
    TempContent content;
    content.Edit("data/levels.json", [](nlohmann::json& j) { j["levels"][3]["NumberRow"] = 2; });
    for (const char* command : {"play", "gallery"}) {
        TempDir data;
        CommandOutcome r = Lanehold(std::string(command) + " --offscreen --content '" + content.dir().string() + "'",
                                    data.path());
        EXPECT_EQ(r.code, 1) << command;
        EXPECT_EQ(r.err,
                  "data/levels.json: levels[3]: field \"NumberRow\": must be 1, 3 or 5, found 2\n"
                  "content rejected: 1 problem(s)\n")
            << command;
    }
}

// The check a passing launch skips next time is run again once the content changes, by each window
// command.
TEST(WindowCommands, ContentBrokenAfterAPassingLaunchIsStillRefused) {
    for (std::string command : {"play --content CONTENT", "gallery --content CONTENT", "play --scenario DATA/s.json"}) {
        TempContent content;
        TempDir data;
        std::ofstream(data / "s.json") << nlohmann::json{{"content", content.dir().string()}, {"until", {{"time", 1}}}};
        command = std::regex_replace(command, std::regex("CONTENT"), "'" + content.dir().string() + "'");
        command = std::regex_replace(command, std::regex("DATA"), data.path().string());
        std::string args = command + " --offscreen --screenshot '" + (data / "shot.png").string() + "' --at 0.1";
        CommandOutcome passed = Lanehold(args, data.path());
        ASSERT_EQ(passed.code, 0) << command << ": " << passed.err;
        ASSERT_TRUE(fs::exists(data / "content-checked")) << command;
        content.Edit("data/levels.json", [](nlohmann::json& j) { j["levels"][3]["NumberRow"] = 2; });
        CommandOutcome r = Lanehold(args, data.path());
        EXPECT_EQ(r.code, 1) << command;
        EXPECT_NE(r.err.find("data/levels.json: levels[3]: field \"NumberRow\": must be 1, 3 or 5, found 2"),
                  std::string::npos)
            << command << ": " << r.err;
    }
}

// The battle scene's first frames, shot at once: enough for the game's opening log lines.
std::string ShortPlay(const TempDir& data) {
    return "--level 1 --offscreen --screenshot '" + (data / "shot.png").string() + "' --at 0.1";
}

TEST(WindowCommands, LogLinesGoToTheLogFileAndOnlyWithVerboseToStderr) {
    TempDir data;
    // A log near its cap from earlier runs: this run starts a new file and keeps that one as .1.
    std::string earlier(1024 * 1024 - 10, 'x');
    std::ofstream(data / "lanehold.log") << earlier << "\n";

    CommandOutcome quiet = Lanehold(ShortPlay(data), data.path());  // no command: play
    EXPECT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    std::string log = Read(data / "lanehold.log");
    EXPECT_TRUE(std::regex_search(log, std::regex("^[0-9-]+ [0-9:]+ lanehold [0-9.]+ play started\n"))) << log;
    EXPECT_TRUE(std::regex_search(log, std::regex("\n[0-9-]+ [0-9:]+ info: SelectPanel shown\n"))) << log;
    EXPECT_EQ(Read(data / "lanehold.log.1"), earlier + "\n");

    CommandOutcome verbose = Lanehold("play --verbose " + ShortPlay(data), data.path());
    EXPECT_EQ(verbose.code, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("SelectPanel shown\n"), std::string::npos) << verbose.err;
}

// Several times, one run: each frame in its own file, named after its time, the last one ending the run.
TEST(WindowCommands, SeveralScreenshotTimesSaveOneFrameEach) {
    TempDir data;
    std::string pattern = (data / "shot.png").string();
    CommandOutcome r =
        Lanehold("play --start --offscreen --screenshot '" + pattern + "' --at 10 --at 0.5", data.path());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(fs::exists(data / "shot.png"));
    std::string early = Read(data / "shot-0.5.png"), late = Read(data / "shot-10.png");
    EXPECT_FALSE(early.empty());
    EXPECT_FALSE(late.empty());
    EXPECT_TRUE(early != late);  // the cannons and the HUD have come in between them
}

TEST(WindowCommands, WarningsAndErrorsReachStderrWithoutVerbose) {
    TempDir dir;
    // A data folder that is a file: neither the profile nor the log can be kept; the game still runs.
    fs::path notAFolder = dir / "data";
    std::ofstream(notAFolder) << "x";
    CommandOutcome r = Lanehold(ShortPlay(dir), notAFolder);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("log: cannot write " + (notAFolder / "lanehold.log").string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("prefs: cannot open " + (notAFolder / "profile.sqlite").string()), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("SelectPanel shown"), std::string::npos) << r.err;
}

struct LanguageCase {
    const char* env;
    const char* args;
    bool chinese;
};

class WindowLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(WindowLanguage, FollowsLangUnlessTheFlagSaysOtherwise) {
    TempDir data;
    CommandOutcome r = Lanehold(std::string(GetParam().args) + " --verbose " + ShortPlay(data), data.path(),
                                std::string("-u LANGUAGE -u LC_ALL -u LC_MESSAGES ") + GetParam().env);
    ASSERT_EQ(r.code, 0) << r.err;
    // The opening message is the first text the game shows in its language.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.err, m, std::regex("MsgPanel: ([^\n]*)\n"))) << r.err;
    bool ascii = std::all_of(m[1].first, m[1].second, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    EXPECT_EQ(!ascii, GetParam().chinese) << m[1];
}

INSTANTIATE_TEST_SUITE_P(, WindowLanguage,
                         testing::Values(LanguageCase{"LANG=C.UTF-8", "", false},
                                         LanguageCase{"LANG=zh_CN.UTF-8", "", true},
                                         LanguageCase{"LANG=zh_CN.UTF-8", "--lang en", false},
                                         LanguageCase{"LANG=en_GB.UTF-8", "--lang zh", true}));

}  // namespace
