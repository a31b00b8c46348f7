#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../engine/LogCapture.h"
#include "../engine/WavFile.h"
#include "engine/audio/AudioClip.h"
#include "platform/MixerAudioBackend.h"

using enginetest::LogCapture;

namespace {

std::shared_ptr<const engine::AudioClip> Clip(const char* path, int frames) {
    return engine::AudioClip::FromWav(path, enginetest::WavFile(22050, 1, 16, frames));
}

// SDL's dummy driver mixes as a device would, without a sound card.
TEST(MixerAudioBackend, VoicesPlayOnTheirOwnChannelsWithTheirOwnVolumes) {
    LogCapture log;
    auto opened = MixerAudioBackend::Open({"dummy"});
    auto* mixer = dynamic_cast<MixerAudioBackend*>(opened.get());
    ASSERT_NE(mixer, nullptr) << (log.lines.empty() ? "" : log.lines[0]);
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];

    auto music = Clip("Sounds/Music", 22050 * 4), blip = Clip("Sounds/Blip", 22050);
    mixer->Play(1, *music, true, 0.5f);
    // More one-shots than the first channel allotment: none is refused or cuts another.
    for (engine::VoiceId v = 2; v < 42; ++v) mixer->Play(v, *blip, false, 1.0f);
    const int musicChannel = mixer->ChannelOf(1);
    ASSERT_GE(musicChannel, 0);
    EXPECT_EQ(Mix_Playing(-1), 41);
    EXPECT_EQ(Mix_Volume(musicChannel, -1), 64);

    mixer->Pause(1);
    EXPECT_TRUE(Mix_Paused(musicChannel));
    mixer->Resume(1);
    EXPECT_FALSE(Mix_Paused(musicChannel));
    mixer->SetVolume(1, 0.25f);
    EXPECT_EQ(Mix_Volume(musicChannel, -1), 32);
    mixer->SetMasterVolume(0);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);

    // A one-shot that ended on the device frees its channel for the next voice; stopping the old
    // voice later must not cut the new one.
    const int reused = mixer->ChannelOf(6);
    Mix_HaltChannel(reused);
    mixer->Play(100, *blip, false, 1.0f);
    ASSERT_EQ(mixer->ChannelOf(100), reused);
    mixer->Stop(6);
    EXPECT_TRUE(Mix_Playing(reused));
    EXPECT_EQ(Mix_Playing(-1), 41);
    mixer->Stop(5);
    EXPECT_EQ(mixer->ChannelOf(5), -1);
    EXPECT_EQ(Mix_Playing(-1), 40);
}

// A long clip streams through the mixer's one stream, as it plays, rather than being decoded whole
// before its first buffer; a second long clip while the stream is taken still plays, on a channel.
TEST(MixerAudioBackend, LongClipsStreamWhileTheStreamIsFree) {
    LogCapture log;
    auto opened = MixerAudioBackend::Open({"dummy"});
    auto* mixer = dynamic_cast<MixerAudioBackend*>(opened.get());
    ASSERT_NE(mixer, nullptr);
    const int seconds = static_cast<int>(MixerAudioBackend::kStreamedFrom) + 1;
    auto music = Clip("Sounds/Music", 22050 * seconds), other = Clip("Sounds/Other", 22050 * seconds);

    mixer->SetMasterVolume(0.5f);
    mixer->Play(1, *music, true, 0.5f);
    EXPECT_EQ(mixer->StreamedVoice(), 1u);
    EXPECT_EQ(mixer->ChannelOf(1), -1);
    EXPECT_TRUE(Mix_PlayingMusic());
    // The master volume reaches the stream too.
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    mixer->SetVolume(1, 1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    mixer->SetMasterVolume(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);

    mixer->Play(2, *other, true, 1.0f);
    EXPECT_GE(mixer->ChannelOf(2), 0);
    EXPECT_EQ(mixer->StreamedVoice(), 1u);

    mixer->Pause(1);
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_FALSE(Mix_Paused(mixer->ChannelOf(2)));
    // Stopped while paused, the stream is free, and the next long clip plays on it at once.
    mixer->Stop(1);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(mixer->StreamedVoice(), 0u);
    mixer->Play(3, *music, false, 1.0f);
    EXPECT_EQ(mixer->StreamedVoice(), 3u);
    EXPECT_FALSE(Mix_PausedMusic());
    // Voices that ended before do not reach the stream's new voice.
    mixer->Stop(1);
    mixer->Pause(1);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
}

TEST(MixerAudioBackend, FallsBackDriverByDriverToSilence) {
    {
        LogCapture log;
        auto opened = MixerAudioBackend::Open({"no-such-driver", "dummy"});
        ASSERT_NE(dynamic_cast<MixerAudioBackend*>(opened.get()), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("no-such-driver"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("\"dummy\""), std::string::npos) << log.lines[0];
    }
    LogCapture log;
    auto opened = MixerAudioBackend::Open({"no-such-driver"});
    EXPECT_STREQ(opened->name(), "null");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("without sound"), std::string::npos) << log.lines[0];
}

// A run nobody listens to (no window) says the same, but only as information.
TEST(MixerAudioBackend, NoDeviceIsAWarningOnlyWhenOneWasWanted) {
    for (bool wanted : {true, false}) {
        std::vector<engine::Severity> seen;
        engine::LogSink previous = engine::SetLogSink([&](engine::Severity s, std::string_view) { seen.push_back(s); });
        auto opened = MixerAudioBackend::Open({"no-such-driver"}, wanted);
        engine::SetLogSink(std::move(previous));
        EXPECT_STREQ(opened->name(), "null");
        EXPECT_EQ(seen, std::vector<engine::Severity>{wanted ? engine::Severity::Warning : engine::Severity::Info});
    }
}

// The default driver is skipped only when neither a sound card nor a sound server is there.
TEST(MixerAudioBackend, SoundDeviceIsLikelyWithACardOrAServer) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("lanehold-snd-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root);
    fs::create_directories(root / "empty");
    fs::create_directories(root / "card");
    std::ofstream(root / "card" / "pcmC0D0p") << "";
    std::ofstream(root / "server") << "";
    struct Case {
        const char* devSnd;
        std::vector<fs::path> sockets;
        bool likely;
    };
    std::vector<Case> cases = {
        {"missing", {root / "no-server"}, false},
        {"empty", {root / "no-server"}, false},
        {"card", {}, true},
        {"missing", {root / "no-server", root / "server"}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MixerAudioBackend::SoundDeviceLikely(root / c.devSnd, c.sockets), c.likely) << c.devSnd;
    fs::remove_all(root);
}

}  // namespace
