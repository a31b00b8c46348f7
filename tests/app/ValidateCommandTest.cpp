#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "../RunCommand.h"
#include "../TempContent.h"

namespace {

using Outcome = CommandOutcome;

Outcome Validate(const std::string& args) {
    return RunCommand(std::string("'") + LANEHOLD_BINARY + "' validate " + args + " 2>/dev/null");
}

TEST(ValidateCommand, ShippedContentPassesWithItsCounts) {
    Outcome r = Validate(std::string("'") + LANEHOLD_SOURCE_DIR + "/content'");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(std::regex_match(r.out, std::regex("content ok: [0-9]+ plants, [0-9]+ monsters, [0-9]+ levels, [0-9]+ skills\n")))
        << r.out;
    // Without an argument it finds the shipped content itself.
    Outcome d = Validate("");
    EXPECT_EQ(d.code, 0);
    EXPECT_EQ(d.out, r.out);
}

TEST(ValidateCommand, BrokenCopyGivesOneLinePerProblemAndExitCodeOne) {
    TempContent content;
    content.Edit("data/levels.json", [](nlohmann::json& j) { j["levels"][3]["NumberRow"] = 2; });
    content.Write("Prefabs/Broken.json", R"({"name": "B", "components": [{"type": "NoSuchThing"}]})");
    content.Write("sprites/zz_broken.json", "[1, 2");
    content.Write("scenes/Bad.json", R"({"objects": [{"name": "x", "components": [{"type": "Cell", "row": "two"}]}]})");
    Outcome r = Validate("'" + content.dir().string() + "'");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out,
              "data/levels.json: levels[3]: field \"NumberRow\": must be 1, 3 or 5, found 2\n"
              "Prefabs/Broken.json: B: field \"type\": unknown component \"NoSuchThing\"\n"
              "sprites/zz_broken.json: not valid JSON\n"
              "scenes/Bad.json: x Cell: field \"row\": expected an integer, found string\n");
}

TEST(ValidateCommand, ALayerTableWithoutTheGamesLayersNamesTheProblems) {
    TempContent content;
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
}

TEST(ValidateCommand, MissingDirectoryIsAProblemNotACrash) {
    Outcome r = Validate("/nonexistent/lanehold-content");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "/nonexistent/lanehold-content: no such content directory\n");
}

}  // namespace
