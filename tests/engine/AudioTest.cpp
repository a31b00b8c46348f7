/*
 * Tests WAV reading, clip loading and the playback state of audio sources without making a sound.
 * A recording back end turns each order it receives into a line of text, and the tests compare
 * those lines with what the sources report about themselves. The fixture writes small WAV files of
 * known length, so stepping the engine a known number of frames gives exact playback positions.
 * The last test does without the recorder and uses the back end the engine starts with.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LogCapture.h"
#include "../TempDir.h"
#include "WavFile.h"
#include "engine/Engine.h"
#include "engine/Refs.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

using namespace engine;
using enginetest::LogCapture;
using enginetest::WavFile;

namespace {

constexpr float kDt = 1.0f / 60;

TEST(AudioClip, ReadsTheLengthOfPcmWavAndRefusesTheRest) {
    struct Case {
        const char* name;
        std::string bytes;
        double length;  // < 0: refused
    };
    std::string cut = WavFile(22050, 1, 16, 100);
    // 100 mono 16-bit frames make 200 bytes of data; after the cut only 190 of them are left,
    // fewer than the header announces.
    cut.resize(cut.size() - 10);
    // The chunk goes in right after the 12-byte RIFF/WAVE header. It declares 3 bytes and is
    // followed by one pad byte, so a reader that skipped only 3 would look for the format chunk
    // one byte early. The explicit length of 12 is needed because the literal holds zero bytes,
    // which would otherwise end the string.
    std::string odd = WavFile(8000, 1, 8, 8000);
    // An odd-sized chunk before the format is padded to an even size.
    odd.insert(12, std::string("LIST\x03\0\0\0abc\0", 12));
    // The expected length is frames divided by sample rate, whatever the channels or sample size:
    // 11025 / 44100 = 0.25 s. Zero frames still make a valid clip of length 0, which is why
    // refusal is marked by a negative number.
    const Case cases[] = {
        {"mono 16-bit", WavFile(22050, 1, 16, 22050), 1.0},
        {"stereo 16-bit", WavFile(44100, 2, 16, 11025), 0.25},
        {"float", WavFile(48000, 1, 32, 24000, 3), 0.5},
        {"padded extra chunk", odd, 1.0},
        {"empty data", WavFile(22050, 1, 16, 0), 0.0},
        {"not riff", "OggS" + std::string(40, '\0'), -1},
        {"cut short", cut, -1},
        {"compressed", WavFile(22050, 1, 16, 10, 2), -1},
        {"no channels", WavFile(22050, 0, 16, 10), -1},
        {"12-bit", WavFile(22050, 1, 12, 10), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto clip = AudioClip::FromWav("Sounds/X", c.bytes, &error);
        if (c.length < 0) {
            EXPECT_EQ(clip, nullptr);
            EXPECT_FALSE(error.empty());
        } else {
            ASSERT_NE(clip, nullptr) << error;
            EXPECT_DOUBLE_EQ(clip->length(), c.length);
            // The name is the last part of the resource path "Sounds/X".
            EXPECT_EQ(clip->name(), "X");
        }
    }
}

// What the back end was told, one line per order.
class RecordingBackend : public AudioBackend {
  public:
    // Keeps a reference to the caller's list, which has to outlive this back end.
    explicit RecordingBackend(std::vector<std::string>& log) : log_(log) {}
    const char* name() const override { return "recording"; }
    void Play(VoiceId v, const AudioClip& c, bool loop, float volume) override {
        log_.push_back("play " + std::to_string(v) + " " + std::string(c.name()) +
                       (loop ? " loop " : " once ") + Vol(volume));
    }
    void Stop(VoiceId v) override { log_.push_back("stop " + std::to_string(v)); }
    void Pause(VoiceId v) override { log_.push_back("pause " + std::to_string(v)); }
    void Resume(VoiceId v) override { log_.push_back("resume " + std::to_string(v)); }
    void SetVolume(VoiceId v, float volume) override {
        log_.push_back("volume " + std::to_string(v) + " " + Vol(volume));
    }
    void SetMasterVolume(float volume) override { log_.push_back("master " + Vol(volume)); }

  private:
    // Adding 0.5 before the cast rounds to the nearest percent, so float error in a value such as
    // 0.3f can't change the text. This works for volumes of zero and above.
    static std::string Vol(float v) { return std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%"; }
    std::vector<std::string>& log_;
};

class AudioSources : public ::testing::Test {
  protected:
    AudioSources() {
        std::filesystem::create_directories(content / "Sounds");
        std::filesystem::create_directories(content / "Prefabs");
        Write("Sounds/Blip.wav", WavFile(22050, 1, 16, 11025));  // 0.5 s
        Write("Sounds/Tune.wav", WavFile(22050, 1, 16, 44100));  // 2 s
        Write("Sounds/Broken.wav", "RIFF");
        Write("Prefabs/Chime.json",
              R"({"name": "Chime", "components": [{"type": "AudioSource", "clip": "Sounds/Blip",
                  "volume": 0.5, "playOnAwake": true}]})");
        engine.audio().SetBackend(std::make_unique<RecordingBackend>(orders));
        // Drops anything logged while the back end was installed, so a test's list starts with its
        // own first order.
        orders.clear();
    }
    void Write(const std::string& rel, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it. Binary mode keeps the bytes from being translated.
        std::ofstream(content / rel, std::ios::binary) << bytes;
    }
    AudioSource& Source(const char* clip) {
        auto* s = engine.CreateObject(std::string("Src_") + clip)->AddComponent<AudioSource>();
        s->clip = engine.audio().LoadClip(clip);
        return *s;
    }
    void Run(double seconds) {
        // Rounds to whole frames. kDt as a float is slightly above 1/60, so 0.45 / kDt falls just
        // short of 27 and would be cut to 26 without the added 0.5.
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i) engine.Step(kDt);
    }

    TempDir dir;
    std::filesystem::path content = dir / "content";
    std::vector<std::string> orders;  // outlives the engine, whose end stops what still plays
    // Declared last, so it is built after the path and the list it uses and destroyed before them.
    // It already exists when the constructor body creates the content folders.
    Engine engine{{content}};
};

TEST_F(AudioSources, ClipsLoadByResourcePathOnceAndFailuresSayWhy) {
    auto a = engine.audio().LoadClip("Sounds/Blip");
    ASSERT_NE(a, nullptr);
    // The same pointer comes back, so a second load shares the first clip.
    EXPECT_EQ(engine.audio().LoadClip("Sounds/Blip"), a);
    EXPECT_EQ(engine.audio().LoadClip("Sounds/Blip.wav")->length(), 0.5);
    // Three different failures: no such file, a file of only four bytes, and a path that leaves
    // the content folder.
    for (const char* bad : {"Sounds/Missing", "Sounds/Broken", "../outside"}) {
        LogCapture log;
        std::string error;
        EXPECT_EQ(engine.audio().LoadClip(bad, &error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(AudioSources, OneShotsPlayOverEachOtherAndEndAfterTheirLength) {
    AudioSource& a = Source("Sounds/Blip");
    AudioSource& b = Source("Sounds/Blip");
    a.SetVolume(0.8f);
    a.Play();
    b.Play();
    EXPECT_EQ(orders, (std::vector<std::string>{"play 1 Blip once 80%", "play 2 Blip once 100%"}));
    // Sound runs on real time: a paused game does not hold it back.
    engine.timeScale = 0;
    Run(0.45);
    EXPECT_TRUE(a.isPlaying() && b.isPlaying());
    EXPECT_NEAR(a.time(), 0.45, 1e-6);
    // Now 0.55 s in, past the clip's 0.5 s, so both have ended by themselves and the position
    // reads 0 again.
    Run(0.1);
    EXPECT_FALSE(a.isPlaying() || b.isPlaying());
    EXPECT_EQ(a.time(), 0);
    // Play again restarts; playing a playing source cuts its old voice.
    a.Play();
    Run(0.2);
    a.Play();
    EXPECT_EQ(orders.back(), "play 4 Blip once 80%");
    // The old voice is stopped before the new one starts, and the restart gets a new id instead of
    // reusing 3.
    EXPECT_EQ(orders[orders.size() - 2], "stop 3");
}

TEST_F(AudioSources, LoopsPauseAndResumeWhereTheyStopped) {
    AudioSource& music = Source("Sounds/Tune");
    music.loop = true;
    music.Play();
    Run(2.5);
    EXPECT_TRUE(music.isPlaying());
    // 2.5 s into a 2 s loop is 0.5 s into its second round.
    EXPECT_NEAR(music.time(), 0.5, 1e-6);
    music.Pause();
    Run(10);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(music.isPaused());
    EXPECT_NEAR(music.time(), 0.5, 1e-6);
    music.UnPause();
    Run(0.25);
    EXPECT_NEAR(music.time(), 0.75, 1e-6);
    // The loop's wrap gives no order of its own, and resuming continues voice 1 instead of
    // starting another.
    EXPECT_EQ(orders, (std::vector<std::string>{"play 1 Tune loop 100%", "pause 1", "resume 1"}));

    // UnPause on a stopped source starts nothing (the caller plays it).
    music.Stop();
    music.UnPause();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(orders.back(), "stop 1");
}

TEST_F(AudioSources, VolumesAreClampedAndReachThePlayingVoice) {
    AudioSource& s = Source("Sounds/Tune");
    s.SetVolume(1.5f);
    // Setting a volume before Play sends no order; the clamped value goes out with the play order.
    EXPECT_EQ(s.volume(), 1.0f);
    s.Play();
    s.SetVolume(-1);
    EXPECT_EQ(s.volume(), 0.0f);
    s.SetVolume(0.3f);
    // Muting sends 0% but keeps the volume that was set, so unmuting brings back 30%.
    s.SetMute(true);
    s.SetMute(false);
    engine.audio().SetMasterVolume(2);
    engine.audio().SetMasterVolume(0);
    EXPECT_EQ(engine.audio().masterVolume(), 0.0f);
    EXPECT_EQ(orders, (std::vector<std::string>{"play 1 Tune once 100%", "volume 1 0%", "volume 1 30%",
                                                "volume 1 0%", "volume 1 30%", "master 100%", "master 0%"}));
}

TEST_F(AudioSources, DestroyingOrDeactivatingASourceStopsIt) {
    AudioSource& a = Source("Sounds/Tune");
    AudioSource& b = Source("Sounds/Tune");
    a.Play();
    b.Play();
    // Destroy takes effect at the end of the frame while SetActive(false) works at once, so voice
    // 2 stops before voice 1 although its call comes second.
    engine.Destroy(&a.gameObject());
    b.gameObject().SetActive(false);
    EXPECT_FALSE(b.isPlaying());
    engine.Step(kDt);
    EXPECT_EQ(orders, (std::vector<std::string>{"play 1 Tune once 100%", "play 2 Tune once 100%", "stop 2",
                                                "stop 1"}));
}

TEST_F(AudioSources, AuthoredSourcesLoadTheirClipAndCanPlayOnWake) {
    std::vector<std::string> played;
    Connection told = engine.audio().played.Connect([&](const AudioClip& c, bool) { played.emplace_back(c.path()); });
    Object* chime = engine.Instantiate(TemplateRef("Prefabs/Chime"));
    ASSERT_NE(chime, nullptr);
    auto* s = chime->GetComponent<AudioSource>();
    // True before any Step, so playOnAwake acts during Instantiate itself.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->volume(), 0.5f);
    EXPECT_EQ(played, (std::vector<std::string>{"Sounds/Blip"}));
}

TEST(Audio, TheEngineStartsSilentOnTheNullBackEndAndSourcesStillKeepTime) {
    TempDir dir;
    std::filesystem::create_directories(dir / "Sounds");
    std::ofstream(dir / "Sounds/Blip.wav", std::ios::binary) << WavFile(22050, 1, 16, 11025);
    Engine engine{{dir.path()}};
    EXPECT_STREQ(engine.audio().backend().name(), "null");
    auto* s = engine.CreateObject("s")->AddComponent<AudioSource>();
    s->clip = engine.audio().LoadClip("Sounds/Blip");
    s->Play();
    // The clip lasts 30 frames: after 20 it still plays, after 40 it is over, with the source
    // keeping the time without help from the back end.
    for (int i = 0; i < 20; ++i) engine.Step(kDt);
    EXPECT_TRUE(s->isPlaying());
    for (int i = 0; i < 20; ++i) engine.Step(kDt);
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
