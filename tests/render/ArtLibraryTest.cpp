#include <gtest/gtest.h>

#include <fstream>

#include "../TempDir.h"
#include "engine/Engine.h"
#include "engine/render/ArtLibrary.h"

namespace {

// A world that reads its art once (as the simulator does) leaves another world on the same content
// watching its files.
TEST(ArtLibrary, EachWorldKeepsItsOwnCacheAndWatching) {
    TempDir dir;
    std::filesystem::create_directories(dir / "sprites");
    auto write = [&](const char* size) {
        std::ofstream(dir / "sprites/Square.json") << R"({"shapes": [{"type": "rect", "size": )" << size << R"(, "fill": "#ff8000"}]})";
    };
    write("[1, 1]");
    engine::Engine once({dir.path()}), watching({dir.path()});
    engine::VectorSprites(once).watchFiles = false;
    auto first = engine::VectorSprites(once).Get(once.resources(), "sprites/Square");
    ASSERT_TRUE(first);
    ASSERT_TRUE(engine::VectorSprites(watching).Get(watching.resources(), "sprites/Square"));
    write("[3, 2.5]");
    EXPECT_EQ(engine::VectorSprites(once).Get(once.resources(), "sprites/Square"), first);
    auto changed = engine::VectorSprites(watching).Get(watching.resources(), "sprites/Square");
    ASSERT_TRUE(changed);
    EXPECT_FLOAT_EQ(changed->boundsMax.x - changed->boundsMin.x, 3);
}

}  // namespace
