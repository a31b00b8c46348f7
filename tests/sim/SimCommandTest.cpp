/*
 * Runs the `lanehold` binary as a user would and checks its exit code, its event lines on stdout
 * and its error line on stderr. Sim writes a scenario into a temporary content copy and collects
 * both streams; the tests around it change the scenario or the content. The codes tested are 0 for
 * a run that took place, even one that reached the time limit, and 2 for a scenario or content
 * that is refused before it starts. `validate` is run as well, as the source of the wording that
 * `sim` must share.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "../RunCommand.h"
#include "../TempContent.h"

namespace {

using Outcome = CommandOutcome;

// Runs `lanehold sim` on a scenario text written next to a private content copy.
Outcome Sim(const TempContent& content, const std::string& scenario) {
    // The file lies in the content folder itself, so "content": "." in a scenario means this
    // private copy.
    auto file = content.dir() / "scenario.json";
    // The stream is a temporary: it is closed, and so flushed, at the end of this statement,
    // before the command reads the file.
    std::ofstream(file) << scenario;
    auto errFile = content.dir() / "stderr.txt";
    // The quotes keep paths with spaces whole. stderr goes to a file of its own, so that the error
    // line can be checked apart from the events.
    std::string cmd = std::string("'") + LANEHOLD_BINARY + "' sim '" + file.string() + "' 2>'" + errFile.string() + "'";
    Outcome r = RunCommand(cmd);
    std::ifstream in(errFile);
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

TEST(SimCommand, ARunEndsWithZeroAndAnEndLine) {
    TempContent content;
    Outcome r = Sim(content, R"({"content": ".", "until": {"time": 1}})");
    EXPECT_EQ(r.code, 0) << r.err;
    // rfind from position 0 checks that the output starts with this line. The scenario names no
    // scene, so GameScene is the default. Times have four decimals.
    EXPECT_EQ(r.out.rfind("{\"t\":0.0000,\"ev\":\"scene\",\"name\":\"GameScene\"}\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("{\"t\":1.0000,\"ev\":\"end\",\"reason\":\"time\"}\n"), std::string::npos) << r.out;
}

struct BadCase {
    BadCase(std::string s, std::string f, std::string a = {}) : scenario(std::move(s)), field(std::move(f)), also(std::move(a)) {}
    std::string scenario;
    std::string field;  // must be named on the one stderr line, as it is shown there
    std::string also;   // and this too, when given (the range of a value out of range)
};

// GoogleTest finds this by its name and prints a failing case with it. The text is cut because one
// scenario carries a key of 5000 letters.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.scenario.substr(0, 120);
}

class SimCommandErrors : public testing::TestWithParam<BadCase> {};

// An empty stdout shows that the scenario was refused before any event was written. The one line
// break, the missing NUL and the size limit together keep the message a single readable line,
// whatever the scenario's keys and values contain.
TEST_P(SimCommandErrors, ExitTwoWithOneLineNamingTheField) {
    TempContent content;
    Outcome r = Sim(content, GetParam().scenario);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.find('\0'), std::string::npos);
    EXPECT_LT(r.err.size(), 800u) << r.err;
    // The closing quote is part of the search, so "actions[0]" is not satisfied by a message about
    // "actions[0].at".
    EXPECT_NE(r.err.find("field \"" + GetParam().field + "\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(GetParam().also), std::string::npos) << r.err;
}

// Far longer than the 800 characters an error line may have; its case expects the first 80 letters
// and "...".
const std::string kLongKey(5000, 'k');

INSTANTIATE_TEST_SUITE_P(
    , SimCommandErrors,
    testing::Values(BadCase{R"({"content": ".", "actions": [{"at": 1, "jump": {}}]})", "actions[0]"},
                    BadCase{R"({"content": ".", "actions": [{"at": 1, "place": {"plant": 0, "row": 5, "col": 0}}]})",
                            "actions[0].place.row", "must be 0 to 4, found 5"},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "spawn": {"monster": 99, "row": 1}}]})",
                            "actions[0].spawn.monster", "must be 0 to 8"},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "place": {"plant": 0, "row": 1, "col": 9}}]})",
                            "actions[0].place.col", "must be 0 to 8"},
                    BadCase{R"({"content": ".", "actions": [{"place": {"plant": 0, "row": 1, "col": 1}}]})",
                            "actions[0].at"},
                    BadCase{R"({"content": ".", "actions": [{"at": 4000, "dump": true}]})", "actions[0].at",
                            "must be 0 to 3600"},
                    BadCase{R"({"content": ".", "dt": 0})", "dt", "must be 0.001 to 1"},
                    BadCase{R"({"content": ".", "dt": 1e-7})", "dt", "found 1e-07"},
                    BadCase{R"({"content": ".", "until": {"time": 3601}})", "until.time", "must be 0 to 3600"},
                    BadCase{R"({"content": ".", "level": 11})", "level", "must be 1 to 10"},
                    BadCase{R"({"content": ".", "level": 99999999999999999999})", "level", "must be 1 to 2147483647"},
                    BadCase{R"({"content": ".", "seed": -3})", "seed", "0 to 18446744073709551615"},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "plant": {"card": 0, "row": 1, "col": 9}}]})",
                            "actions[0].plant.col"},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "collect": "some"}]})", "actions[0].collect"},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "pointer": {"down": [1]}}]})",
                            "actions[0].pointer.down"},
                    BadCase{R"({"content": ".", "autoplay": 1})", "autoplay"},
                    BadCase{R"({"content": ".", "language": "fr"})", "language"},
                    BadCase{R"({"content": ".", "prefs": {"TestCoins": [1]}})", "prefs.TestCoins"},
                    BadCase{R"({"content": ".", "prefs": {"TestCoins": 4294967296}})", "prefs.TestCoins",
                            "must be -2147483648 to 2147483647"},
                    BadCase{R"({"content": ".", "prefs": {"MusicValue": 1e300}})", "prefs.MusicValue"},
                    BadCase{R"({"content": ".", "until": {"event": "lunch"}})", "until.event"},
                    BadCase{R"({"content": ".", "scene": "Nowhere"})", "scene"},
                    BadCase{R"({"content": ".", "scene": "../data/plants"})", "scene"},
                    BadCase{R"({"content": ".", "scene": "GameScene\u0000x"})", "scene", "\"GameScene\\x00x\""},
                    BadCase{R"({"content": ".\u0000/elsewhere"})", "content", "NUL"},
                    BadCase{R"({"content": "missing-dir"})", "content"},
                    BadCase{R"({"content": ".", "speed": 2})", "speed"},
                    // Keys end up in the line: control characters are escaped, a long one is cut.
                    BadCase{R"({"content": ".", "a\nb\u0000c\u001b": 2})", "a\\nb\\x00c\\x1b"},
                    BadCase{R"({"content": ".", ")" + kLongKey + R"(": 2})", std::string(80, 'k') + "..."},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "x\ty": {}}]})", "actions[0]",
                            "unknown action \"x\\ty\""},
                    BadCase{R"({"content": ".", "clock": {"start": "2026-02-30T10:00:00"}})", "clock.start",
                            "\"YYYY-MM-DDTHH:MM:SS\", found \"2026-02-30T10:00:00\""},
                    BadCase{R"({"content": ".", "clock": {"start": "2026-12-25 10:00:00"}})", "clock.start"},
                    BadCase{R"({"content": ".", "clock": {"begin": "2026-12-25T10:00:00"}})", "clock.begin"},
                    BadCase{R"({"content": ".", "clock": "2026-12-25T10:00:00"})", "clock"},
                    BadCase{R"({"content": ".", "service": {"rewarded": 0}})", "service.rewarded", "true or false"},
                    BadCase{R"({"content": ".", "service": {"shortcut": "no"}})", "service.shortcut"},
                    BadCase{R"({"content": ".", "service": {"images": {"4": true}}})", "service.images.4"},
                    BadCase{R"({"content": ".", "service": {"images": {"2": "yes"}}})", "service.images.2"},
                    BadCase{R"({"content": ".", "service": {"channel": {"safeArea": -5}}})",
                            "service.channel.safeArea", "must be 0 to 720, found -5"},
                    BadCase{R"({"content": ".", "service": {"channel": {"email": 7}}})", "service.channel.email"},
                    BadCase{R"({"content": ".", "service": {"channel": {"shop": true}}})", "service.channel.shop"},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "press": "WinPanel"}]})", "actions[0].press",
                            "\"Panel/field\""},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "press": "LevelPanel/levelButtons/-1"}]})",
                            "actions[0].press", "found \"-1\""},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "press": "A/b/1/2/3"}]})", "actions[0].press"},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "press": 3}]})", "actions[0].press"},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "advanceClock": -1}]})",
                            "actions[0].advanceClock", "must be 0 to 31622400 seconds"},
                    // A recorded session's frames and input.
                    BadCase{R"({"content": ".", "frames": [[0.02, 3], [1.5, 1]]})", "frames[1][0]",
                            "must be 0 to 1 seconds, found 1.5"},
                    BadCase{R"({"content": ".", "frames": [[0.02, 0]]})", "frames[0][1]", "must be 1 to"},
                    BadCase{R"({"content": ".", "frames": [0.02]})", "frames[0]", "[DT, COUNT]"},
                    BadCase{R"({"content": ".", "input": [{"down": [1, 2]}]})", "input[0].frame", "missing"},
                    BadCase{R"({"content": ".", "input": [{"frame": 1, "down": [1, 2], "up": [1, 2]}]})", "input[0]",
                            "expected one of"},
                    BadCase{R"({"content": ".", "input": [{"frame": 1, "move": [1e9, 2]}]})", "input[0].move[0]",
                            "must be -100000 to 100000 pixels"},
                    BadCase{R"({"content": ".", "input": [{"frame": 1, "key": "F11"}]})", "input[0].key",
                            "\"Escape\" or \"AC Back\""},
                    BadCase{R"({"content": ".", "input": [{"frame": 1, "leave": true, "pointer": -2}]})",
                            "input[0].pointer", "must be -1 to 999"},
                    BadCase{R"({"content": ".", "service": {"screens": "yes"}})", "service.screens"}));

TEST(SimCommand, BrokenJsonIsOneLineToo) {
    TempContent content;
    // The text stops where the value of "seed" should begin, so there is no field to name; the
    // exit code and the single line still hold.
    Outcome r = Sim(content, "{\"seed\": ");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

}  // namespace

namespace {

// Neither a folder nor a FIFO is read as a scenario: a FIFO would wait for a writer for ever.
TEST(SimCommand, AScenarioPathThatIsNoFileIsOneLine) {
    TempContent content;
    const auto fifo = content.dir() / "fifo.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // The folder "scenes" is part of the content copy; the FIFO was made just above and has no
    // writer.
    for (const auto& path : {content.dir() / "scenes", fifo}) {
        SCOPED_TRACE(path.string());
        // Sim would write a regular file, so the binary is called directly here. With stderr
        // joined to stdout, r.out holds both, and the exact comparison below also shows that
        // nothing else was printed.
        Outcome r = RunCommand("'" + std::string(LANEHOLD_BINARY) + "' sim '" + path.string() + "' 2>&1");
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, path.string() + ": not a regular file\n");
    }
}

// A run whose "until" event never comes stops at the time limit, and says so.
TEST(SimCommand, ARunWaitingForAnEventThatNeverComesEndsAtTheLimit) {
    TempContent content;
    // No action starts a game, so there is no victory. With steps of a whole second the 3600
    // second limit is reached in few frames. Reaching it is not an error: the code stays 0 and the
    // reason "limit" tells it apart from a run that ended as asked.
    Outcome r = Sim(content, R"({"content": ".", "dt": 1, "until": {"event": "victory"}})");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("{\"t\":3600.0000,\"ev\":\"end\",\"reason\":\"limit\"}\n"), std::string::npos)
        << r.out.substr(r.out.size() > 300 ? r.out.size() - 300 : 0);
}

// What is wrong with the content reads as `lanehold validate` words it: in the error line when the
// catalogues cannot be read, in a "log" line when a template breaks during the run.
TEST(SimCommand, ContentProblemsReadAsTheValidatorsDo) {
    // `code` also tells where the problem must appear: on stderr for 2, in the event lines for 0.
    struct Case {
        const char* name;
        std::function<void(TempContent&)> spoil;
        const char* scenario;
        int code;
    };
    // A health of 0 breaks the catalogue, which is read before the run, so `sim` exits with 2. The
    // unknown component sits in one plant's template, which is first needed when plant 3 is placed
    // at 20; the run goes on to its end at 21 and exits with 0.
    const Case cases[] = {
        {"catalogue",
         [](TempContent& c) { c.Edit("data/plants.json", [](nlohmann::json& j) { j["plants"][1]["health"] = 0; }); },
         R"({"content": "."})", 2},
        {"template",
         [](TempContent& c) {
             c.Edit("Prefabs/Plants/ArcherFlower.json",
                    [](nlohmann::json& j) { j["components"].push_back({{"type", "NoSuchThing"}}); });
         },
         R"({"content": ".", "until": {"time": 21}, "actions": [
             {"at": 0, "startGame": {"plants": [0, 1, 2, 3, 4]}},
             {"at": 20, "place": {"plant": 3, "row": 2, "col": 1}}]})",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so the damage done for one does not show up in the next.
        TempContent content;
        c.spoil(content);
        // The validator runs on the same spoiled folder first. It exits with 1 when it finds
        // problems, and the first line it prints is the wording looked for below.
        Outcome validate = RunCommand("'" + std::string(LANEHOLD_BINARY) + "' validate '" + content.dir().string() + "'");
        ASSERT_EQ(validate.code, 1);
        const std::string problem = validate.out.substr(0, validate.out.find('\n'));
        ASSERT_FALSE(problem.empty());
        Outcome r = Sim(content, c.scenario);
        EXPECT_EQ(r.code, c.code) << r.err;
        // On stderr the problem stands as plain text. In a "log" line it is a JSON string, so
        // dump() adds the quotes and escapes it has there before the search.
        if (c.code == 2) EXPECT_NE(r.err.find(problem), std::string::npos) << r.err << "\nvs " << problem;
        else EXPECT_NE(r.out.find(nlohmann::json(problem).dump()), std::string::npos) << problem;
    }
}

}  // namespace

namespace {

// What the content folder holds and what a scenario asks of it: refused with the reason, or run.
struct FolderCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Takes a const TempContent because the cases change the files on disk through dir(), not the
    // object.
    std::function<void(const TempContent&)> spoil;
    const char* scenario;
    int code;
    const char* text;  // in stderr when refused, in the event lines when run
};

// Shows a failing case by its name instead of the bytes of the struct.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class SimContentFolder : public testing::TestWithParam<FolderCase> {};

// The folder is spoiled before the command starts, and `text` is searched for in the stream that
// the expected code points to. An expected 0 means the event lines, anything else stderr.
TEST_P(SimContentFolder, RefusesWithTheRealReasonOrRuns) {
    TempContent content;
    GetParam().spoil(content);
    Outcome r = Sim(content, GetParam().scenario);
    EXPECT_EQ(r.code, GetParam().code) << r.err;
    const std::string& where = GetParam().code == 0 ? r.out : r.err;
    EXPECT_NE(where.find(GetParam().text), std::string::npos) << r.err << where.substr(0, 2000);
}

// The last two cases show that "gate" and "bossAttack" are accepted as events to wait for: the run
// starts and ends at the limit, whereas an unknown event such as "lunch" is refused with 2. The
// lambda at the end replaces the numbers in the test names with the cases' own names.
INSTANTIATE_TEST_SUITE_P(
    , SimContentFolder,
    testing::Values(
        FolderCase{"scene_linked_out_of_content",
                   [](const TempContent& c) {
                       // The link has a proper place inside scenes/, but its target lies outside
                       // the content folder. The refusal names that reason, not a missing or
                       // unreadable scene.
                       std::filesystem::create_symlink("/etc/hostname", c.dir() / "scenes/Out.json");
                   },
                   R"({"content": ".", "scene": "Out"})", 2, "field \"scene\": scenes/Out.json leaves content/"},
        FolderCase{"catalogue_that_is_a_fifo",
                   [](const TempContent& c) {
                       // mkfifo fails when the path exists, so the real catalogue has to go first.
                       // Opening a FIFO without a writer would block, so the command must look at
                       // the file's kind before it reads.
                       std::filesystem::remove(c.dir() / "data/shop.json");
                       mkfifo((c.dir() / "data/shop.json").c_str(), 0644);
                   },
                   R"({"content": "."})", 2, "data/shop.json: is a FIFO, not a regular file"},
        // The board's cells are met in the battle, not in the home scene the run starts in.
        FolderCase{"cell_action_after_the_menus", [](const TempContent&) {},
                   R"({"content": ".", "scene": "MainScene", "until": {"time": 1},
                       "actions": [{"at": 0.5, "place": {"plant": 0, "row": 1, "col": 1}}]})",
                   0, R"("ev":"refused","action":"actions[0]")"},
        FolderCase{"until_a_gate", [](const TempContent&) {}, R"({"content": ".", "dt": 1, "until": {"event": "gate"}})", 0,
                   R"("ev":"end","reason":"limit")"},
        FolderCase{"until_a_boss_attack", [](const TempContent&) {},
                   R"({"content": ".", "dt": 1, "until": {"event": "bossAttack"}})", 0, R"("ev":"end","reason":"limit")"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
