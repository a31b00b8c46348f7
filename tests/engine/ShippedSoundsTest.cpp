#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "services/GameSounds.h"

namespace {

// Every sound the game plays by name is shipped and readable: short mono sounds, and music that is a
// stereo loop of a minute or more, kept compressed.
TEST(ShippedSounds, EveryNamedSoundLoads) {
    engine::Engine engine({std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"});
    for (const char* name : GameSounds::all) {
        SCOPED_TRACE(name);
        std::string error;
        auto clip = engine.audio().LoadClip(name, &error);
        ASSERT_NE(clip, nullptr) << error;
        if (std::string_view(name) == GameSounds::BGM) {
            EXPECT_GE(clip->length(), 60.0);
            EXPECT_EQ(clip->channels(), 2);
            EXPECT_EQ(clip->bitsPerSample(), 0);  // Ogg Vorbis
            EXPECT_LT(clip->bytes().size(), clip->length() * 20000);  // well under 160 kbit/s
            continue;
        }
        EXPECT_GT(clip->length(), 0.05);
        EXPECT_LT(clip->length(), 3.0);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->sampleRate(), 22050);
    }
}

}  // namespace
