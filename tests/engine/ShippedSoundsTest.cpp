#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace {

// Every sound the game plays by name is shipped, readable and in the small format the repository keeps.
TEST(ShippedSounds, EveryNamedSoundLoads) {
    engine::Engine engine({std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"});
    for (const char* name :
         {"Sounds/BGM", "Sounds/Button", "Sounds/Win", "Sounds/Lost", "Sounds/Bell", "Sounds/MonkSpawn",
          "Sounds/MonterDie", "Sounds/PlantDie", "Sounds/FDBtn", "Sounds/Groan", "Sounds/Hit", "Sounds/Shoot",
          "Sounds/Plant", "Sounds/Explosion"}) {
        SCOPED_TRACE(name);
        std::string error;
        auto clip = engine.audio().LoadClip(name, &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_GT(clip->length(), 0.05);
        EXPECT_LT(clip->length(), 20.0);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->sampleRate(), 22050);
        EXPECT_EQ(clip->bitsPerSample(), 16);
    }
}

}  // namespace
