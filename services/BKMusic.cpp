/*
 * Keeps one audio player per engine and sends sound requests through it. Awake claims the engine's
 * LivePlayer slot and creates the two sources, so it has to run before the music and volume
 * methods. A play method first tells the listeners, then loads and starts the clip, and Update
 * removes one-shot objects when their time is up. The two volume fields are the shared state: the
 * Change methods and the switches clamp and store them and pass them on to the sources that are
 * playing.
 */
#include "services/BKMusic.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "profile/StoredKeys.h"

ENGINE_REGISTER_COMPONENT(BKMusic)

namespace {

// Held per engine, so each engine has its own player. The signal sits beside the pointer and not
// in the player, so listeners stay connected when the player is destroyed.
struct LivePlayer {
    BKMusic* player = nullptr;
    engine::Signal<const BKMusic::Request&> played;
};

// A one-shot object outlives its clip by this much.
constexpr double kSoundTail = 0.1;

// NaN needs its own case: it fails both comparisons inside std::clamp and would come back
// unchanged.
float Clamped(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

bool Starts(const engine::Object& o, std::string_view prefix) { return o.name.starts_with(prefix); }

}  // namespace

BKMusic* BKMusic::instance(engine::Engine& engine) { return engine.Context<LivePlayer>().player; }

void BKMusic::Play(engine::Engine& engine, const std::string& res) {
    if (BKMusic* live = instance(engine)) live->PlaySound(res);
}

engine::Signal<const BKMusic::Request&>& BKMusic::Played(engine::Engine& engine) {
    return engine.Context<LivePlayer>().played;
}

void BKMusic::Awake() {
    BKMusic*& live = engine().Context<LivePlayer>().player;
    // A second player removes its own object and leaves the slot to the live one. It returns
    // before its sources are created, so they stay null.
    if (live && live != this) {
        engine().Destroy(&gameObject());
        return;
    }
    live = this;
    engine().DontDestroyOnLoad(&gameObject());
    _bgmSource = gameObject().AddComponent<engine::AudioSource>();
    _bgmSource->loop = true;
    _btnSource = gameObject().AddComponent<engine::AudioSource>();
    // Read before the sources get their volumes; without prefs both fields keep their default of
    // 1.
    ReadStoredVolumes();
    _bgmSource->SetVolume(MusicValue);
    _btnSource->SetVolume(SoundValue);
    audioUnlocked = true;
}

void BKMusic::OnDestroy() {
    BKMusic*& live = engine().Context<LivePlayer>().player;
    // A second player is destroyed too, and must not clear a slot that belongs to the live one.
    if (live == this) live = nullptr;
}

void BKMusic::ReadStoredVolumes() {
    engine::Prefs* prefs = engine().prefs;
    if (!prefs) return;
    MusicValue = Clamped(StoredKeys::kMusicValue.ReadFloat(*prefs));
    SoundValue = Clamped(StoredKeys::kSoundValue.ReadFloat(*prefs));
}

void BKMusic::StoreVolume(const StoredKey& key, float value) {
    if (engine::Prefs* prefs = engine().prefs) key.WriteFloat(*prefs, value);
}

void BKMusic::Tell(std::string_view res, float volume, bool music) {
    // With a side volume of 0.5 and a master volume of 1, listeners are told 0.5; while the master
    // volume is 0 they are told 0.
    engine().Context<LivePlayer>().played.Emit(Request{res, volume * engine().audio().masterVolume(), music});
}

void BKMusic::PlayMusic(const std::string& res) {
    engine::Log("播放音乐");
    // Told before the load, so that listeners hear of a request even when its clip can't be
    // loaded.
    Tell(res, MusicValue, true);
    auto clip = engine().audio().LoadClip(res);
    if (!clip) {
        engine::LogError("无法加载音乐资源: " + res);
        return;
    }
    // Replaced only after a successful load: a failed one leaves the current music playing and
    // remembered.
    bgmClip = clip;
    PlayBackgroundMusic();
}

void BKMusic::PlayBackgroundMusic() {
    if (!bgmClip) {
        engine::LogWarning("无法播放背景音乐：没有设置bgmClip");
        return;
    }
    _bgmSource->clip = bgmClip;
    _bgmSource->SetVolume(MusicValue);
    _bgmSource->SetMute(false);
    _bgmSource->Play();
    engine::Log("播放背景音乐: " + std::string(bgmClip->name()));
}

void BKMusic::PlaySound(const std::string& res) {
    Tell(res, SoundValue, false);
    auto clip = engine().audio().LoadClip(res);
    if (!clip) {
        engine::LogError("无法加载音效资源: " + res);
        return;
    }
    // A new object and source for each call let sounds overlap, including several of the same
    // path.
    engine::Object* object = engine().CreateObject("SoundTemp_" + res, &gameObject());
    object->tag = "TempSounds";
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->SetVolume(SoundValue);
    source->Play();
    // A clip of 1.5 s started at unscaled time 10 is due to go at 11.6.
    soundObjects.push_back({object, engine().unscaledTime() + clip->length() + kSoundTail});
}

void BKMusic::PlayOnSecondSource(const std::string& res) {
    Tell(res, _btnSource->mute() ? 0.0f : SoundValue, false);
    auto clip = engine().audio().LoadClip(res);
    if (!clip) {
        engine::LogError("无法加载音效资源: " + res);
        return;
    }
    _btnSource->clip = clip;
    _btnSource->SetVolume(SoundValue);
    _btnSource->Play();
}

std::vector<engine::AudioSource*> BKMusic::LiveSounds() {
    // Dead entries go first, because the loop below dereferences each reference without a test.
    std::erase_if(soundObjects, [](const SoundObject& s) { return !s.object; });
    std::vector<engine::AudioSource*> sources;
    for (const SoundObject& s : soundObjects)
        if (auto* source = s.object->GetComponent<engine::AudioSource>()) sources.push_back(source);
    return sources;
}

void BKMusic::Update() {
    double now = engine().unscaledTime();
    // Due objects are gathered here and destroyed after the loop, so nothing is destroyed while
    // the list is being walked.
    std::vector<engine::Object*> done;
    for (SoundObject& s : soundObjects) {
        if (!s.object) continue;
        auto* source = s.object->GetComponent<engine::AudioSource>();
        // A paused sound waits for its rest.
        if (source && source->isPaused()) s.endsAt += engine().preciseUnscaledDeltaTime();
        else if (now >= s.endsAt) done.push_back(s.object.get());
    }
    for (engine::Object* o : done) engine().Destroy(o);
    std::erase_if(soundObjects, [&](const SoundObject& s) {
        // Searching `done` as well drops the entry now, whether or not Destroy has already emptied
        // its reference.
        return !s.object || std::find(done.begin(), done.end(), s.object.get()) != done.end();
    });
}

void BKMusic::StopSounds() {
    if (_bgmSource->isPlaying()) _bgmSource->Pause();
    if (_btnSource->isPlaying()) _btnSource->Pause();
    for (engine::AudioSource* s : LiveSounds())
        if (s->isPlaying()) s->Pause();
    engine().audio().SetMasterVolume(0);
    // Only the fields go to 0. Nothing is stored, so the saved settings outlast the silence.
    SoundValue = 0;
    MusicValue = 0;
    StopVoices();
}

void BKMusic::ResumeMusic() {
    if (_bgmSource->isPlaying() || !_bgmSource->clip) return;
    _bgmSource->UnPause();
    // Play covers music that UnPause did not bring back because it was not paused.
    if (!_bgmSource->isPlaying()) _bgmSource->Play();
}

void BKMusic::OpenSounds() {
    engine().audio().SetMasterVolume(1);
    ResumeMusic();
    // A one-shot that has ended is not played again: it is only waiting to go.
    for (engine::AudioSource* s : LiveSounds()) s->UnPause();
    UpdateVolumeSettings();
}

// Among the one-shots, a looping one follows the music volume and the others the sound volume;
// voices keep their own.
void BKMusic::UpdateVolumeSettings() {
    _bgmSource->SetVolume(MusicValue);
    _btnSource->SetVolume(SoundValue);
    for (engine::AudioSource* s : LiveSounds())
        if (!Starts(s->gameObject(), "Voice_")) s->SetVolume(s->loop ? MusicValue : SoundValue);
}

void BKMusic::ChangeMusicValue(float value) {
    MusicValue = Clamped(value);
    StoreVolume(StoredKeys::kMusicValue, MusicValue);
    _bgmSource->SetVolume(MusicValue);
    for (engine::AudioSource* s : LiveSounds())
        if (s->gameObject().activeInHierarchy() && Starts(s->gameObject(), "LoopSound_") && s->loop)
            s->SetVolume(MusicValue);
}

void BKMusic::ChangeSoundValue(float value) {
    SoundValue = Clamped(value);
    StoreVolume(StoredKeys::kSoundValue, SoundValue);
    _btnSource->SetVolume(SoundValue);
    for (engine::AudioSource* s : LiveSounds())
        if (!s->loop && !Starts(s->gameObject(), "Voice_")) s->SetVolume(SoundValue);
    // A change of the sound volume also ends the voices and this component's routines, even when
    // the volume goes up.
    StopVoices();
}

void BKMusic::StopVoices() {
    StopAllRoutines();
    isStopVoice = true;
    // The test destroys as it filters: a voice is known by its object's name prefix, and is
    // destroyed and dropped from the list in the same pass.
    std::erase_if(soundObjects, [&](const SoundObject& s) {
        if (!s.object) return true;
        if (!Starts(*s.object.get(), "Voice_")) return false;
        engine().Destroy(s.object.get());
        return true;
    });
}

void BKMusic::SwitchMusic(bool on) {
    // On writes full volume, so an earlier value such as 0.4 does not come back.
    ChangeMusicValue(on ? 1.0f : 0.0f);
    if (!on) return;
    // A StopSounds before left the master volume at 0 and the music paused.
    engine().audio().SetMasterVolume(1);
    ResumeMusic();
}

void BKMusic::SwitchSound(bool on) {
    ChangeSoundValue(on ? 1.0f : 0.0f);
    if (!on) return;
    engine().audio().SetMasterVolume(1);
    // The music source is left alone here, so music that was paused stays paused.
    for (engine::AudioSource* s : LiveSounds()) s->UnPause();
}
