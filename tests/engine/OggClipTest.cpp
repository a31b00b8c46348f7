#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioClip.h"

using engine::AudioClip;

namespace {

std::string ShippedMusic() {
    std::ifstream in(std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content/Sounds/BGM.ogg", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The length of an Ogg Vorbis stream is its last page's position; a stream cut anywhere, or that is
// some other codec, is refused with a reason.
TEST(OggClip, ReadsTheLengthOfVorbisAndRefusesStreamsCutShortOrOfAnotherKind) {
    const std::string ogg = ShippedMusic();
    ASSERT_GT(ogg.size(), 4096u);
    auto clip = AudioClip::FromFile("Sounds/BGM", ogg);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_DOUBLE_EQ(clip->length(), 64.0);

    std::string opus = ogg;
    opus.replace(opus.find("\x01vorbis"), 7, "OpusHea");
    std::string extra = ogg + "x";
    const std::pair<const char*, std::string> bad[] = {
        {"header only", ogg.substr(0, 20)},
        {"half", ogg.substr(0, ogg.size() / 2)},
        {"last byte gone", ogg.substr(0, ogg.size() - 1)},
        {"another codec", opus},
        {"bytes after the end", extra},
    };
    for (const auto& [name, bytes] : bad) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_EQ(AudioClip::FromFile("Sounds/BGM", bytes, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
