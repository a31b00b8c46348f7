/*
 * Checks that GameLayers takes its numbers and masks from the layers.json of the content folder,
 * and that BattleLayers::Apply builds the collision matrix from those numbers. Each test writes
 * its table first and then starts an engine on that folder.
 */
#include "lane/GameLayers.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../TempDir.h"
#include "lane/BattleLayers.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics2d/Physics2D.h"

namespace {

TEST(GameLayers, NumbersComeFromTheContentsTableAndTheMatrixFollowsThem) {
    TempDir dir;
    // The unnamed stream closes at the end of this statement, so the table is complete on disk
    // before the engine reads it.
    std::ofstream(dir / "layers.json")
        << R"({"layers": {"8": "All", "9": "Plants", "20": "Zombies", "11": "Cell", "12": "Sun", "13": "Skill",
                          "14": "Bullet", "15": "Effect"}})";
    engine::Engine world({dir.path()});
    const GameLayers& layers = GameLayers::Of(world);
    EXPECT_EQ(layers.zombies, 20);
    EXPECT_EQ(layers.zombiesMask, 1u << 20);
    EXPECT_EQ(layers.plants, 9);
    EXPECT_EQ(&layers, &GameLayers::Of(world));
    BattleLayers::Apply(world);
    EXPECT_TRUE(world.physics().LayersCollide(14, 20));
    EXPECT_FALSE(world.physics().LayersCollide(14, 9));
    EXPECT_FALSE(world.physics().LayersCollide(20, 20));
}

TEST(GameLayers, ALayerTheTableLacksIsLoggedAndMatchesNothing) {
    TempDir dir;
    std::ofstream(dir / "layers.json") << R"({"layers": {"9": "Plants"}})";
    std::vector<std::string> logs;
    engine::LogSink previous = engine::SetLogSink([&](std::string_view l) { logs.emplace_back(l); });
    engine::Engine world({dir.path()});
    const GameLayers& layers = GameLayers::Of(world);
    // Put back before the checks, since the sink writes to the local `logs`.
    engine::SetLogSink(std::move(previous));
    EXPECT_EQ(layers.zombies, -1);
    EXPECT_EQ(layers.zombiesMask, 0u);
    EXPECT_EQ(layers.plants, 9);
    // One message per absent name: of the eight names in the table of the test above, this one has
    // Plants alone.
    ASSERT_EQ(logs.size(), 7u);
    EXPECT_EQ(logs[0], "layers.json: the game needs a layer \"All\"");
}

}  // namespace
