/*
 * Checks the balance command, which plays lineups against levels and reports win rates, together
 * with the helpers that build its scenarios, read its level lists and draw figures from event
 * lines. Most tests take the options from Small, change what they need and pass them to Balance,
 * which returns the exit code and both output texts. Others run the simulator directly and hold
 * its lines up as the reference. A battle must depend on its scenario alone, so results are
 * compared byte for byte between threads and job counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "../TempContent.h"
#include "../TempDir.h"
#include "data/Catalogues.h"
#include "sim/BalanceCommand.h"
#include "sim/BalanceLineup.h"
#include "sim/BattleFigures.h"
#include "sim/Scenario.h"
#include "sim/SimRunner.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path Source() { return LANEHOLD_SOURCE_DIR; }

// Binary mode keeps line endings as they are, which the byte comparisons of reports need. A file
// that cannot be opened gives an empty string, not an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
    int code;
    std::string out, err;
};

Outcome Balance(const BalanceCommand::Options& o) {
    std::ostringstream out, err;
    int code = BalanceCommand::Run(o, out, err);
    return {code, out.str(), err.str()};
}

// A valid run that is quick to play: one level, two lineups and one seed make two battles, one for
// each job. Tests that want the report files set the output directory themselves.
BalanceCommand::Options Small(const fs::path& content) {
    BalanceCommand::Options o;
    o.content = content;
    o.levels = "1";
    o.lineups = "auto,weak";
    o.seeds = 1;
    o.jobs = 2;
    return o;
}

// Each call builds its own scenario, stream and runner, so two threads calling it share none of
// these.
std::string Lines(const json& scenario) {
    Scenario s = ParseScenario(scenario, Source());
    std::ostringstream out;
    SimRunner runner(s, out, Source() / "content");
    runner.Run();
    return out.str();
}

// Battles side by side on threads each write the lines they write alone, their log lines too: no line
// of one reaches the other.
TEST(BattlesOnThreads, EachWritesWhatItWritesAlone) {
    const json first = {{"level", 3}, {"seed", 4}, {"autoplay", true}, {"until", {{"time", 40}}}};
    const json second = {{"level", 6}, {"seed", 9}, {"autoplay", true}, {"until", {{"time", 40}}}};
    // The reference runs finish before any thread starts. The two scenarios differ in level and
    // seed, so a line that strayed from one battle into the other would show.
    const std::string alone[] = {Lines(first), Lines(second)};
    // Without a log line in the reference, the comparison would say nothing about log output.
    ASSERT_NE(alone[0].find("\"ev\":\"log\""), std::string::npos);
    std::string together[2];
    std::thread other([&] { together[1] = Lines(second); });
    together[0] = Lines(first);
    // The join must come before the second result is read, and a thread destroyed while still
    // joinable ends the program.
    other.join();
    EXPECT_EQ(together[0], alone[0]);
    EXPECT_EQ(together[1], alone[1]);
}

// The build orders the command plays are the ones kept as the balance test's scenarios, action for action.
TEST(BalanceLineup, PlaysTheKeptBuildOrders) {
    std::vector<std::string> errors;
    auto catalogues = Catalogues::Load(Source() / "content", errors);
    // The message is evaluated only when the check fails, so front() is not called on the empty
    // list of a good load.
    ASSERT_TRUE(catalogues) << errors.front();
    struct Kept {
        const char* file;
        const char* lineup;
        int level;
    };
    for (Kept k : {Kept{"level01_weak.json", "weak", 1}, Kept{"level10_modest.json", "modest", 10},
                   Kept{"level10_sensible.json", "sensible", 10}}) {
        json kept = json::parse(Read(Source() / "tests/scenarios" / k.file));
        // Going through text and back makes both sides parsed json, where the order of keys does
        // not count but the order of actions does.
        json made = json::parse(BalanceLineup::Scenario(k.lineup, k.level, 1, *catalogues).dump());
        EXPECT_EQ(made, kept) << k.file;
    }
}

// One job or three, the same seeds give the same table and files byte for byte, and the figures are the
// simulator's own: the weak lineup's victory time is the "end" line `lanehold sim` writes for it.
TEST(Balance, TheSameSeedsGiveTheSameReportOnAnyNumberOfThreads) {
    TempDir one, three;
    BalanceCommand::Options o = Small(Source() / "content");
    // The weak lineup is named first because the report is read below at lineup index 0.
    o.lineups = "weak,auto,modest";
    o.jobs = 1;
    o.out = one.path();
    Outcome a = Balance(o);
    o.jobs = 3;
    o.out = three.path();
    Outcome b = Balance(o);
    // Code 0 also means that none of the bands the shipped content keeps for these lineups on
    // level 1 was missed with this single seed.
    ASSERT_EQ(a.code, 0) << a.err << a.out;
    EXPECT_EQ(a.out, b.out);
    for (const char* file : {"balance.json", "balance.html"}) EXPECT_EQ(Read(one / file), Read(three / file)) << file;

    std::ostringstream sim, err;
    ASSERT_EQ(RunScenarioFile((Source() / "tests/scenarios/level01_weak.json").string(), Source() / "content", sim, err), 0);
    std::string lines = sim.str();
    // Event lines begin with the "t" key, so the last match is where the final line starts. A
    // quoted event inside a log line has backslashes before its quotes and does not match.
    json end = json::parse(lines.substr(lines.rfind("{\"t\"")));
    json report = json::parse(Read(one / "balance.json"));
    const json& weak = report["levels"][0]["lineups"][0];
    ASSERT_EQ(weak["lineup"], "weak");
    EXPECT_EQ(weak["perSeed"][0]["end"], end["reason"]);
    EXPECT_DOUBLE_EQ(weak["perSeed"][0]["t"].get<double>(), end["t"].get<double>());
    EXPECT_EQ(weak["battles"], 1);
    EXPECT_EQ(report["levels"][0]["lineups"].size(), 3u);
    // The win rate chart, then monsters alive and sun for the level.
    std::string html = Read(one / "balance.html");
    size_t charts = 0;
    // Searching from one past the last match moves on to the next tag; from the match itself the
    // loop would never end.
    for (size_t at = html.find("<svg"); at != std::string::npos; at = html.find("<svg", at + 1)) ++charts;
    EXPECT_EQ(charts, 3u);
}

// Each band the level keeps is marked met or missed; one missed makes exit code 1 and names it; a band
// of a lineup that was not played is not judged.
TEST(Balance, MarksEveryKeptBandAndFailsWhenOneIsMissed) {
    TempContent content;
    content.Edit("data/levels.json", [](json& j) {
        // With one seed a lineup wins either 0% or 100%. Both played lineups win, so weak meets
        // its minimum of 100 and auto breaks its maximum of 50. The modest band is there to be
        // left out: the summary must say 1 of 2, not 1 of 3.
        j["levels"][0]["bands"] = {{{"lineup", "weak"}, {"minWin", 100}},
                                   {{"lineup", "auto"}, {"maxWin", 50}},
                                   {{"lineup", "modest"}, {"maxWin", 0}}};
    });
    Outcome r = Balance(Small(content.dir()));
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.out.find("  auto      1/1 100%"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("<= 50% MISSED\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(">= 100% met\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nbands: 1 of 2 met; missed: level 1 auto (100%)\n"), std::string::npos) << r.out;

    BalanceCommand::Options weakOnly = Small(content.dir());
    // On the same edited content, dropping auto takes its missed band out of the judging, and the
    // exit code returns to 0.
    weakOnly.lineups = "weak";
    Outcome w = Balance(weakOnly);
    EXPECT_EQ(w.code, 0) << w.err;
    EXPECT_NE(w.out.find("\nbands: 1 of 1 met\n"), std::string::npos) << w.out;
}

TEST(Balance, TheShippedBandsNameOnlyKnownLineups) {
    std::vector<std::string> errors;
    auto catalogues = Catalogues::Load(Source() / "content", errors);
    ASSERT_TRUE(catalogues);
    EXPECT_EQ(BalanceLineup::BandProblems(*catalogues), std::vector<std::string>{});
    int bands = 0;
    for (const auto& level : catalogues->levels.levels) bands += static_cast<int>(level.bands.size());
    // Content without bands would pass the check above with nothing looked at, so at least one is
    // required.
    EXPECT_GT(bands, 0);
}

// Each case spoils one thing in otherwise valid options. The name becomes part of the test's name,
// so it must be unique and hold only letters, digits and underscores.
struct Refusal {
    const char* name;
    std::function<void(BalanceCommand::Options&)> change;
    std::string line;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class BalanceRefusal : public testing::TestWithParam<Refusal> {};

// A run that cannot be made plays nothing: one line naming the option or the file, exit code 2.
TEST_P(BalanceRefusal, OneLineAndNothingPlayed) {
    BalanceCommand::Options o = Small(Source() / "content");
    GetParam().change(o);
    Outcome r = Balance(o);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    // Only the start is compared, which lets a case leave out the end of a message, as the missing
    // content directory does. Counting newlines then makes sure that nothing follows on a second
    // line.
    EXPECT_EQ(r.err.substr(0, GetParam().line.size()), GetParam().line) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// A partly valid list is refused whole: in 9-11 the levels 9 and 10 exist, yet the run stops and
// names 11.
INSTANTIATE_TEST_SUITE_P(
    , BalanceRefusal,
    testing::Values(
        Refusal{"level_beyond_the_content", [](auto& o) { o.levels = "9-11"; },
                "lanehold balance: --levels: there is no level 11 (the content has levels 1 to 10)\n"},
        Refusal{"level_zero", [](auto& o) { o.levels = "0"; },
                "lanehold balance: --levels: there is no level 0 (the content has levels 1 to 10)\n"},
        Refusal{"range_backwards", [](auto& o) { o.levels = "4-2"; },
                "lanehold balance: --levels: \"4-2\" runs backwards\n"},
        Refusal{"not_a_level_list", [](auto& o) { o.levels = "1,,3"; },
                "lanehold balance: --levels: \"1,,3\" is not a list of levels (for example 1-10 or 1,4,7-9)\n"},
        Refusal{"negative_level", [](auto& o) { o.levels = "-3"; },
                "lanehold balance: --levels: \"-3\" is not a list of levels"},
        Refusal{"unknown_lineup", [](auto& o) { o.lineups = "auto,clever"; },
                "lanehold balance: --lineups: no lineup \"clever\" (auto, sensible, modest, weak)\n"},
        Refusal{"no_seeds", [](auto& o) { o.seeds = 0; }, "lanehold balance: --seeds: must be 1 to 100000, found 0\n"},
        Refusal{"no_content", [](auto& o) { o.content = "/nonexistent/lanehold"; },
                "lanehold balance: /nonexistent/lanehold: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BalanceLevels, ReadsListsAndRangesInOrderOnce) {
    struct Case {
        const char* text;
        std::vector<int> levels;
    };
    // The second argument, 10, is the highest level there is. Results come out ascending and
    // without repeats, so "3,1,3" gives 1 and 3, and "8-10,1-2" starts at 1.
    for (const Case& c : {Case{"1,4,7-9", {1, 4, 7, 8, 9}}, Case{"5-5", {5}}, Case{"3,1,3", {1, 3}},
                          Case{"8-10,1-2", {1, 2, 8, 9, 10}}})
        EXPECT_EQ(BalanceCommand::ParseLevels(c.text, 10), c.levels) << c.text;
}

// The figures of one battle from its lines: a change shows from the sample at its own time on, a log
// line quoting an event name counts for nothing, and the first monster through is the first cannon
// shot, or the defeat where no cannon fired.
TEST(BattleFigures, ReadsTheEventLines) {
    const std::string lines =
        "{\"t\":0.0000,\"ev\":\"scene\",\"name\":\"GameScene\"}\n"
        "{\"t\":0.0000,\"ev\":\"sun\",\"value\":300}\n"
        "{\"t\":2.0000,\"ev\":\"spawn\",\"monster\":0,\"row\":2,\"x\":9}\n"
        "{\"t\":3.0000,\"ev\":\"log\",\"text\":\"{\\\"t\\\":3,\\\"ev\\\":\\\"spawn\\\"}\"}\n"
        "{\"t\":5.0000,\"ev\":\"sun\",\"value\":200}\n"
        "{\"t\":6.0000,\"ev\":\"sunCollected\",\"value\":50}\n"
        "{\"t\":6.0000,\"ev\":\"sun\",\"value\":250}\n"
        "{\"t\":7.0000,\"ev\":\"plantRemoved\",\"plant\":1,\"row\":2,\"col\":1}\n"
        "{\"t\":8.0000,\"ev\":\"cannonFired\",\"row\":2}\n"
        "{\"t\":9.0000,\"ev\":\"removed\",\"monster\":0,\"left\":3}\n"
        "{\"t\":9.5000,\"ev\":\"cannonFired\",\"row\":4}\n"
        "{\"t\":11.0000,\"ev\":\"defeat\"}\n"
        "{\"t\":11.0000,\"ev\":\"end\",\"reason\":\"defeat\"}\n";
    // Read at 0, 5 and 10 seconds, the lines give 0, 1 and 0 monsters alive and 300, 200 and 250
    // sun. Counting the quoted spawn would make the middle figure 2. Sun spent is the fall from
    // 300 to 200, and the 50 earned comes from the collection. The cannon in row 2 at 8 seconds
    // comes before the one in row 4 at 9.5.
    BattleFigures f = BattleFigures::FromLines(lines);
    EXPECT_EQ(f.end, "defeat");
    EXPECT_FALSE(f.Won());
    EXPECT_DOUBLE_EQ(f.endTime, 11);
    EXPECT_EQ(f.sunEarned, 50);
    EXPECT_EQ(f.sunSpent, 100);
    EXPECT_EQ(f.plantsLost, 1);
    EXPECT_EQ(f.firstThroughRow, 2);
    EXPECT_DOUBLE_EQ(f.firstThroughTime, 8);
    EXPECT_EQ(f.alive, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(f.sun, (std::vector<int>{300, 200, 250}));

    BattleFigures noCannon = BattleFigures::FromLines(
        "{\"t\":4.0000,\"ev\":\"defeat\"}\n{\"t\":4.0000,\"ev\":\"end\",\"reason\":\"defeat\"}\n");
    EXPECT_EQ(noCannon.firstThroughRow, -1);
    EXPECT_DOUBLE_EQ(noCannon.firstThroughTime, 4);
    // This line lacks its closing brace. The json library's own parse error does not derive from
    // std::runtime_error, so letting that one escape would fail here.
    EXPECT_THROW(BattleFigures::FromLines("{\"t\":1,\"ev\":\"sun\",\"value\":3\n"), std::runtime_error);
}

}  // namespace
