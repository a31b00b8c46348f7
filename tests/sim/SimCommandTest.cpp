#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "../RunCommand.h"
#include "../TempContent.h"

namespace {

using Outcome = CommandOutcome;

// Runs `lanehold sim` on a scenario text written next to a private content copy.
Outcome Sim(const TempContent& content, const std::string& scenario) {
    auto file = content.dir() / "scenario.json";
    std::ofstream(file) << scenario;
    auto errFile = content.dir() / "stderr.txt";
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
    EXPECT_EQ(r.out.rfind("{\"t\":0.0000,\"ev\":\"scene\",\"name\":\"GameScene\"}\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("{\"t\":1.0000,\"ev\":\"end\",\"reason\":\"time\"}\n"), std::string::npos) << r.out;
}

struct BadCase {
    const char* scenario;
    const char* field;  // must be named on the one stderr line
};

class SimCommandErrors : public testing::TestWithParam<BadCase> {};

TEST_P(SimCommandErrors, ExitTwoWithOneLineNamingTheField) {
    TempContent content;
    Outcome r = Sim(content, GetParam().scenario);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(std::string("\"") + GetParam().field + "\""), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    , SimCommandErrors,
    testing::Values(BadCase{R"({"content": ".", "actions": [{"at": 1, "jump": {}}]})", "actions[0]"},
                    BadCase{R"({"content": ".", "actions": [{"at": 1, "place": {"plant": 0, "row": 5, "col": 0}}]})",
                            "actions[0].place.row"},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "spawn": {"monster": 99, "row": 1}}]})",
                            "actions[0].spawn.monster"},
                    BadCase{R"({"content": ".", "actions": [{"at": 0, "place": {"plant": 0, "row": 1, "col": 9}}]})",
                            "actions[0].place.col"},
                    BadCase{R"({"content": ".", "actions": [{"place": {"plant": 0, "row": 1, "col": 1}}]})",
                            "actions[0].at"},
                    BadCase{R"({"content": ".", "dt": 0})", "dt"}, BadCase{R"({"content": ".", "level": 11})", "level"},
                    BadCase{R"({"content": ".", "language": "fr"})", "language"},
                    BadCase{R"({"content": ".", "prefs": {"TestCoins": [1]}})", "prefs.TestCoins"},
                    BadCase{R"({"content": ".", "until": {"event": "lunch"}})", "until.event"},
                    BadCase{R"({"content": ".", "scene": "Nowhere"})", "scene"},
                    BadCase{R"({"content": "missing-dir"})", "content"},
                    BadCase{R"({"content": ".", "speed": 2})", "speed"}));

TEST(SimCommand, BrokenJsonIsOneLineToo) {
    TempContent content;
    Outcome r = Sim(content, "{\"seed\": ");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

}  // namespace
