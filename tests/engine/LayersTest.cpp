/*
 * Checks how an engine maps layer names to numbers, from its own fixed names and from an optional
 * layers.json in its content folder. The tests write a table into a temporary folder, start an
 * engine there and read back names, problems and captured log lines. The log capture is made
 * before the engine, so that lines logged while it starts are caught too.
 */
#include "engine/Layers.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../TempDir.h"
#include "LogCapture.h"
#include "engine/Engine.h"

namespace {

using engine::Layers;

engine::Engine WorldWithTable(const TempDir& dir, const std::string& table) {
    // The stream is a temporary that closes at the end of this statement, so the table is fully
    // written before the engine starts.
    std::ofstream(dir / "layers.json") << table;
    return engine::Engine({dir.path()});
}

TEST(Layers, WithoutATableOnlyTheEnginesOwnLayersHaveNames) {
    TempDir dir;
    enginetest::LogCapture log;
    engine::Engine world({dir.path()});
    const Layers& layers = world.layers();
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_EQ(layers.NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(layers.NameToLayer("UI"), 5);
    EXPECT_EQ(layers.NameToLayer("Enemies"), -1);
    // An unnamed layer reads back as an empty name, but looking up an empty name must not find
    // one.
    EXPECT_EQ(layers.NameToLayer(""), -1);
    EXPECT_EQ(layers.LayerToName(8), "");
    EXPECT_TRUE(layers.problems().empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST(Layers, TheContentsTableNamesTheOthersPerEngine) {
    TempDir dir, other;
    engine::Engine world = WorldWithTable(dir, R"({"layers": {"8": "Walls", "20": "Enemies"}})");
    engine::Engine plain({other.path()});
    const Layers& layers = world.layers();
    EXPECT_EQ(layers.NameToLayer("Enemies"), 20);
    EXPECT_EQ(layers.LayerToName(8), "Walls");
    // The unknown name adds no bit: 256 + 1048576 = 1048832.
    EXPECT_EQ(layers.Mask({"Walls", "Enemies", "Nothing"}), (1u << 8) | (1u << 20));
    EXPECT_EQ(plain.layers().NameToLayer("Enemies"), -1);
}

TEST(Layers, EachBadEntryNamesTheFileAndFieldAndTheOthersStillCount) {
    TempDir dir;
    enginetest::LogCapture log;
    engine::Engine world = WorldWithTable(
        dir, R"({"layers": {"5": "Mine", "32": "Far", "x": "Odd", "9": 3, "10": "", "11": "Enemies", "12": "Enemies"}})");
    // Problems come in the text order of the keys, so "32" stands before "5". For the same reason
    // layer 11 gets "Enemies" first and 12 is the duplicate.
    const std::vector<std::string> expected = {
        "layers.json: layers.10: a layer name cannot be empty",
        "layers.json: layers.12: \"Enemies\" already names layer 11",
        "layers.json: layers.32: layers 8 to 31 can be named, not 32",
        "layers.json: layers.5: layers 8 to 31 can be named, not 5",
        "layers.json: layers.9: expected a layer name",
        "layers.json: layers.x: expected a layer number",
    };
    EXPECT_EQ(world.layers().problems(), expected);
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(world.layers().NameToLayer("Enemies"), 11);
    EXPECT_EQ(world.layers().LayerToName(5), "UI");
}

TEST(Layers, ATableThatIsNoTableIsOneProblem) {
    // Three kinds of wrong shape: text that is cut off, a list where the names should be, and a
    // list at the top.
    for (const char* text : {"[1, 2", R"({"layers": ["Walls"]})", R"(["Walls"])"}) {
        SCOPED_TRACE(text);
        TempDir dir;
        enginetest::LogCapture log;
        engine::Engine world = WorldWithTable(dir, text);
        ASSERT_EQ(world.layers().problems().size(), 1u);
        // Searching backwards from position 0 can match only there, so this tests the prefix and
        // leaves the rest of the message open.
        EXPECT_EQ(world.layers().problems()[0].rfind("layers.json: ", 0), 0u);
        EXPECT_EQ(world.layers().NameToLayer("Walls"), -1);
    }
}

}  // namespace
