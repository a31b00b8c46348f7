#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../TempDir.h"
#include "../engine/LogCapture.h"
#include "../engine/WavFile.h"
#include "engine/Engine.h"
#include "engine/MemoryPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "profile/StoredKeys.h"
#include "services/BKMusic.h"

namespace {

constexpr double kDt = 1.0 / 60;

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

// A player on test content: a 4 s tune, a 0.5 s blip and an empty scene to load, over a profile that
// outlives the engine (a restart is a second engine on the same profile).
class Player : public ::testing::Test {
  protected:
    Player() {
        std::filesystem::create_directories(dir / "Sounds");
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "Sounds/Tune.wav", std::ios::binary) << enginetest::WavFile(22050, 2, 16, 88200);
        std::ofstream(dir / "Sounds/Blip.wav", std::ios::binary) << enginetest::WavFile(22050, 1, 16, 11025);
        std::ofstream(dir / "scenes/Next.json") << R"({"objects": []})";
        Start();
    }
    void Start() {
        engine = std::make_unique<engine::Engine>(engine::Engine::Config{dir.path()});
        engine->prefs = &prefs;
        heard = BKMusic::Played(*engine).Connect([this](const BKMusic::Request& r) {
            told.push_back(std::string(r.res) + " " + std::to_string(static_cast<int>(r.volume * 100 + 0.5f)) +
                           (r.music ? "% music" : "%"));
        });
        player = engine->CreateObject("BKMusic")->AddComponent<BKMusic>();
        engine->Step(kDt);
    }
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5); i < n; ++i) engine->Step(kDt);
    }
    std::vector<engine::AudioSource*> Sounds() {
        std::vector<engine::AudioSource*> live;
        for (auto& s : player->soundObjects)
            if (s.object) live.push_back(s.object->GetComponent<engine::AudioSource>());
        return live;
    }
    engine::AudioSource& music() { return *player->_bgmSource; }

    TempDir dir;
    engine::MemoryPrefs prefs;
    std::vector<std::string> told;
    engine::Connection heard;
    std::unique_ptr<engine::Engine> engine;
    BKMusic* player = nullptr;
};

TEST_F(Player, AFirstLaunchPlaysAtFullVolumeAndEveryOneShotPlaysToItsEnd) {
    player->PlayMusic("Sounds/Tune");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(music().loop);
    EXPECT_EQ(music().volume(), 1.0f);
    player->PlaySound("Sounds/Blip");
    player->PlaySound("Sounds/Blip");
    EXPECT_EQ(told, (std::vector<std::string>{"Sounds/Tune 100% music", "Sounds/Blip 100%", "Sounds/Blip 100%"}));
    ASSERT_EQ(Sounds().size(), 2u);
    for (engine::AudioSource* s : Sounds()) {
        EXPECT_TRUE(s->isPlaying());
        EXPECT_EQ(s->gameObject().name, "SoundTemp_Sounds/Blip");
        EXPECT_EQ(s->gameObject().tag, "TempSounds");
    }
    // A scene load does not cut them; a paused game does not hold them.
    engine->LoadSceneNow("Next");
    engine->timeScale = 0;
    Run(0.45);
    ASSERT_EQ(Sounds().size(), 2u);
    EXPECT_TRUE(Sounds()[0]->isPlaying() && Sounds()[1]->isPlaying());
    EXPECT_TRUE(music().isPlaying());
    // They go 0.1 s after their clip's end.
    Run(0.1);
    EXPECT_EQ(Sounds().size(), 2u);
    Run(0.1);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(player->soundObjects.size(), 0u);
}

TEST_F(Player, VolumesAreClampedStoredAndReadAtTheNextStart) {
    player->ChangeMusicValue(1.5f);
    player->ChangeSoundValue(-1);
    EXPECT_EQ(prefs.GetFloat("MusicValue", -5), 1.0f);
    EXPECT_EQ(prefs.GetFloat("SoundValue", -5), 0.0f);
    prefs.SetFloat("MusicValue", 0.25f);
    prefs.SetFloat("SoundValue", 7);  // a bad stored value is clamped as it is read
    Start();
    EXPECT_EQ(player->MusicValue, 0.25f);
    EXPECT_EQ(player->SoundValue, 1.0f);
    player->PlayMusic("Sounds/Tune");
    EXPECT_EQ(music().volume(), 0.25f);
    EXPECT_EQ(told.back(), "Sounds/Tune 25% music");
}

TEST_F(Player, StopThenOpenResumesTheMusicWhereItPausedButLeavesBothVolumesAtZero) {
    player->PlayMusic("Sounds/Tune");
    Run(1);
    player->PlaySound("Sounds/Blip");
    player->StopSounds();
    EXPECT_EQ(engine->audio().masterVolume(), 0.0f);
    EXPECT_TRUE(music().isPaused());
    EXPECT_TRUE(Sounds()[0]->isPaused());
    double at = music().time();
    Run(2);
    EXPECT_EQ(Sounds().size(), 1u);  // a paused sound waits for its rest
    player->OpenSounds();
    EXPECT_EQ(engine->audio().masterVolume(), 1.0f);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_NEAR(music().time(), at, 1e-9);
    EXPECT_EQ(music().volume(), 0.0f);
    EXPECT_EQ(Sounds()[0]->volume(), 0.0f);
    // Stopping zeroes the volumes in memory only.
    EXPECT_FALSE(prefs.HasKey("MusicValue") || prefs.HasKey("SoundValue"));
}

// The settings panel's switches: each side alone, heard again at once when it comes back on, even
// after StopSounds silenced everything, and still so after a restart.
TEST_F(Player, EachSwitchTurnsItsOwnSideAndTheChoiceOutlivesARestart) {
    player->PlayMusic("Sounds/Tune");
    player->SwitchMusic(false);
    player->PlaySound("Sounds/Blip");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().volume(), 0.0f);
    EXPECT_EQ(Sounds()[0]->volume(), 1.0f);
    EXPECT_FALSE(player->musicOn());
    EXPECT_TRUE(player->soundOn());

    player->SwitchSound(false);
    EXPECT_EQ(Sounds()[0]->volume(), 0.0f);
    player->SwitchMusic(true);
    EXPECT_EQ(music().volume(), 1.0f);
    EXPECT_EQ(prefs.GetFloat("MusicValue", -5), 1.0f);
    EXPECT_EQ(prefs.GetFloat("SoundValue", -5), 0.0f);

    Start();
    EXPECT_TRUE(player->musicOn());
    EXPECT_FALSE(player->soundOn());
    player->PlaySound("Sounds/Blip");
    EXPECT_EQ(told.back(), "Sounds/Blip 0%");

    player->PlayMusic("Sounds/Tune");
    player->StopSounds();
    player->SwitchMusic(true);
    EXPECT_EQ(engine->audio().masterVolume(), 1.0f);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().volume(), 1.0f);
    player->SwitchSound(true);
    EXPECT_TRUE(Sounds().back()->isPlaying());
    EXPECT_EQ(Sounds().back()->volume(), 1.0f);
}

TEST_F(Player, AMissingClipIsToldAndNothingPlays) {
    enginetest::LogCapture quiet;
    player->PlayMusic("Sounds/Nope");
    player->PlaySound("Sounds/Gone");
    player->PlayBackgroundMusic();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(player->bgmClip, nullptr);
    EXPECT_TRUE(player->soundObjects.empty());
    EXPECT_EQ(told, (std::vector<std::string>{"Sounds/Nope 100% music", "Sounds/Gone 100%"}));
}

}  // namespace
