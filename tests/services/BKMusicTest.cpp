#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "services/BKMusic.h"

namespace {

// One player per world: a second world's player is not taken for a duplicate of the first's, and a
// second player in the same world goes.
TEST(BKMusic, EachWorldKeepsItsOwnPlayer) {
    engine::Engine a({std::filesystem::temp_directory_path()}), b({std::filesystem::temp_directory_path()});
    auto* mine = a.CreateObject("BKMusic")->AddComponent<BKMusic>();
    auto* theirs = b.CreateObject("BKMusic")->AddComponent<BKMusic>();
    engine::Object* duplicate = b.CreateObject("BKMusic");
    duplicate->AddComponent<BKMusic>();
    a.Step(0.02f);
    b.Step(0.02f);
    EXPECT_EQ(BKMusic::instance(a), mine);
    EXPECT_EQ(BKMusic::instance(b), theirs);
    EXPECT_FALSE(theirs->gameObject().IsDestroyed());
    EXPECT_EQ(b.Find("BKMusic"), &theirs->gameObject());
    EXPECT_EQ(b.objects().size(), 1u);
    a.Destroy(&mine->gameObject());
    a.Step(0.02f);
    EXPECT_EQ(BKMusic::instance(a), nullptr);
    EXPECT_EQ(BKMusic::instance(b), theirs);
}

}  // namespace
