/*
 * Runs the built program's validate command on the shipped content and on deliberately broken
 * copies, and checks its exit code, its standard output and its standard error separately. In
 * these tests problems go to standard output one per line with exit code 1, while a folder that
 * does not exist gives exit code 2 and only an error line. The parameterized suite at the end
 * pairs an unknown key with a second problem in the same file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "../RunCommand.h"
#include "../TempContent.h"

namespace {

using Outcome = CommandOutcome;

// The arguments go to the shell as they are, so callers quote their paths; an empty string runs
// the command without an argument.
Outcome Validate(const std::string& args) { return RunCommand(std::string("'") + LANEHOLD_BINARY + "' validate " + args); }

TEST(ValidateCommand, ShippedContentPassesWithItsCounts) {
    Outcome r = Validate(std::string("'") + LANEHOLD_SOURCE_DIR + "/content'");
    EXPECT_EQ(r.code, 0) << r.out;
    // regex_match must cover the whole output, so an extra line fails; the counts are left open so
    // that content can grow.
    EXPECT_TRUE(std::regex_match(r.out, std::regex("content ok: [0-9]+ plants, [0-9]+ monsters, [0-9]+ levels, [0-9]+ skills\n")))
        << r.out;
    // Without an argument it finds the shipped content itself.
    Outcome d = Validate("");
    EXPECT_EQ(d.code, 0);
    EXPECT_EQ(d.out, r.out);
}

TEST(ValidateCommand, BrokenCopyGivesOneLinePerProblemAndExitCodeOne) {
    TempContent content;
    // operator[] on a mutable json creates a missing key instead of failing, so these names must
    // match the content's spelling exactly.
    content.Edit("data/levels.json", [](nlohmann::json& j) { j["levels"][3]["NumberRow"] = 2; });
    content.Write("Prefabs/Broken.json", R"({"name": "B", "components": [{"type": "NoSuchThing"}]})");
    // Cut off in the middle of an array, so it fails in the parser, before any field can be
    // judged.
    content.Write("sprites/zz_broken.json", "[1, 2");
    content.Write("scenes/Bad.json", R"({"objects": [{"name": "x", "components": [{"type": "Cell", "row": "two"}]}]})");
    Outcome r = Validate("'" + content.dir().string() + "'");
    EXPECT_EQ(r.code, 1);
    // An exact comparison also fixes the order of the lines and shows that the untouched files add
    // none.
    EXPECT_EQ(r.out,
              "data/levels.json: levels[3]: field \"NumberRow\": must be 1, 3 or 5, found 2\n"
              "Prefabs/Broken.json: B: field \"type\": unknown component \"NoSuchThing\"\n"
              "sprites/zz_broken.json: not valid JSON\n"
              "scenes/Bad.json: x Cell: field \"row\": expected an integer, found string\n");
    // The number on standard error matches the four lines on standard output.
    EXPECT_EQ(r.err, "content rejected: 4 problem(s)\n");
}

TEST(ValidateCommand, ALayerTableWithoutTheGamesLayersNamesTheProblems) {
    TempContent content;
    // Makes two separate faults: without entry 15 no layer is called Effect, and 40 lies outside
    // the range 8 to 31.
    content.Edit("layers.json", [](nlohmann::json& j) {
        j["layers"].erase("15");
        j["layers"]["40"] = "Far";
    });
    Outcome r = Validate("'" + content.dir().string() + "'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("layers.json: layers.40: layers 8 to 31 can be named, not 40\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("layers.json: the game needs a layer \"Effect\"\n"), std::string::npos) << r.out;
    // Every template on that layer says so too.
    EXPECT_NE(r.out.find("unknown layer \"Effect\""), std::string::npos) << r.out;
    // Said once, on stdout: the engine's own log line about its table is no second copy on stderr.
    EXPECT_TRUE(std::regex_match(r.err, std::regex("content rejected: [0-9]+ problem\\(s\\)\n"))) << r.err;
}

TEST(ValidateCommand, MissingDirectoryIsAnErrorOnStderrWithExitCodeTwo) {
    Outcome r = Validate("/nonexistent/lanehold-content");
    // Code 2 keeps a folder that cannot be checked apart from content that was checked and
    // rejected, which gives 1.
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "/nonexistent/lanehold-content: no such content directory\n");
}

// An unknown key beside a real problem in the same file: both are reported. An unknown key leaves
// the values that were read as they were, so the rules still judge them.
struct UnknownBeside {
    // Path relative to the content folder.
    const char* file;
    std::function<void(nlohmann::json&)> edit;
    // The expected output in order, without line ends; the test adds them.
    std::vector<std::string> lines;
};

class ValidateUnknownField : public testing::TestWithParam<UnknownBeside> {};

TEST_P(ValidateUnknownField, DoesNotHideTheFilesOtherProblems) {
    TempContent content;
    content.Edit(GetParam().file, GetParam().edit);
    Outcome r = Validate("'" + content.dir().string() + "'");
    EXPECT_EQ(r.code, 1);
    std::string expected;
    for (auto& l : GetParam().lines) expected += l + "\n";
    // The whole output is compared, so a missing, extra or reordered line fails the case.
    EXPECT_EQ(r.out, expected);
}

// The empty first argument leaves the suite name without a prefix, and the five cases are numbered
// from 0 to 4.
INSTANTIATE_TEST_SUITE_P(
    , ValidateUnknownField,
    testing::Values(
        UnknownBeside{"data/plants.json",
                      [](nlohmann::json& j) {
                          // The two problems sit in neighbouring records, so the unknown key in
                          // the first must not stop the check before the second.
                          j["plants"][0]["colour"] = "red";
                          j["plants"][1]["health"] = 0;
                      },
                      {"data/plants.json: plants[0]: field \"colour\": unknown field",
                       "data/plants.json: plants[1]: field \"health\": must be above 0"}},
        UnknownBeside{"data/monsters.json",
                      [](nlohmann::json& j) {
                          // Both problems share one record here, so its remaining fields must
                          // still be judged after the unknown key. The list's key is spelled as in
                          // the content.
                          j["monters"][1]["colour"] = "red";
                          j["monters"][1]["speedBasic"] = -1;
                      },
                      {"data/monsters.json: monters[1]: field \"colour\": unknown field",
                       "data/monsters.json: monters[1]: field \"speedBasic\": must not be negative"}},
        // Inside a nested record and at the top of the file.
        UnknownBeside{"data/levels.json",
                      [](nlohmann::json& j) {
                          j["levels"][0]["listSwamp"][0]["colour"] = "red";
                          j["levels"][3]["NumberRow"] = 2;
                      },
                      {"data/levels.json: levels[0].listSwamp[0]: field \"colour\": unknown field",
                       "data/levels.json: levels[3]: field \"NumberRow\": must be 1, 3 or 5, found 2"}},
        UnknownBeside{"data/shop.json",
                      [](nlohmann::json& j) {
                          // The unknown key stands beside the list itself, so its message carries
                          // no record path, unlike the one for itemsShop[0].
                          j["version"] = 2;
                          j["itemsShop"][0]["gia"] = -5;
                      },
                      {"data/shop.json: field \"version\": unknown field",
                       "data/shop.json: itemsShop[0]: field \"gia\": must not be negative"}},
        UnknownBeside{"scenes/GameScene.json",
                      [](nlohmann::json& j) {
                          j["version"] = 2;
                          // A string where an array of numbers is expected: a problem of type, not
                          // of range as in the data files above.
                          j["objects"][0]["position"] = "left";
                      },
                      {"scenes/GameScene.json: field \"version\": unknown field",
                       "scenes/GameScene.json: Main Camera: field \"position\": expected [x, y] or [x, y, z]"}}));

}  // namespace
