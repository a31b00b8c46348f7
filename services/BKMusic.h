#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"

struct StoredKey;

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The audio player: one instance kept across scene loads, reached through `instance`. It plays the
// looping music on one source and every short sound on an object of its own, and keeps the music and
// sound volumes in the stored settings.
class BKMusic : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(BKMusic)
    // The live player of the game `engine` runs; null when there is none.
    static BKMusic* instance(engine::Engine& engine);
    // Plays through the engine's live player; nothing when there is none (a scene started on its own).
    static void Play(engine::Engine& engine, const std::string& res);

    std::shared_ptr<const engine::AudioClip> bgmClip;
    std::vector<std::shared_ptr<const engine::AudioClip>> BtnClips;  // by index; the game plays none
    float SoundValue = 1;
    float MusicValue = 1;
    engine::AudioSource* _bgmSource = nullptr;
    engine::AudioSource* _btnSource = nullptr;
    std::vector<std::string> talkVoiceRes;  // voice clips; the game has none
    bool isStopVoice = false;
    bool audioUnlocked = true;
    // A live one-shot object, "SoundTemp_" + its resource path, a child of this object so that a scene
    // load never cuts it short, and when it is due to go (unscaled time: a paused or hurried game
    // neither holds nor cuts a sound).
    struct SoundObject {
        engine::ObjRef object;
        double endsAt = 0;
    };
    std::vector<SoundObject> soundObjects;

    void PlayMusic(const std::string& res);
    void PlayBackgroundMusic();
    void PlaySound(const std::string& res);
    // Plays `res` on the second source, replacing whatever that source played: the older flow's sound
    // manager has one source for its short sounds. A muted source is heard as volume 0.
    void PlayOnSecondSource(const std::string& res);
    void StopSounds();
    void OpenSounds();
    void UpdateVolumeSettings();
    void ChangeMusicValue(float value);
    void ChangeSoundValue(float value);

    // The settings panel's two switches. Each turns its own side only: the music switch the music, the
    // sound switch the short sounds. "On" is full volume, heard at once (whatever StopSounds silenced
    // comes back for that side), "off" is 0; both are stored, so the choice holds after a restart.
    void SwitchMusic(bool on);
    void SwitchSound(bool on);
    bool musicOn() const { return MusicValue > 0; }
    bool soundOn() const { return SoundValue > 0; }

    // What a listener is told of each request, played or not: the resource path, the volume it plays
    // at (its side's volume times the master volume) and whether it is the music.
    struct Request {
        std::string_view res;
        float volume = 0;
        bool music = false;
    };
    // Whoever watches the sounds asked for (the simulator, tests) is told each one the live player is
    // asked for.
    static engine::Signal<const Request& /*request*/>& Played(engine::Engine& engine);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Tell(std::string_view res, float volume, bool music);
    // The sources of the live one-shots; dead entries leave the list.
    std::vector<engine::AudioSource*> LiveSounds();
    void StopVoices();
    void ResumeMusic();
    // The stored volumes, as the stored-key table says (absent reads as its default).
    void ReadStoredVolumes();
    void StoreVolume(const StoredKey& key, float value);
};
