#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// A sound source on an object: one clip at a time, played once or looping, with its own volume.
// Separate sources play over each other; Play on a playing source restarts it. Its playback clock is
// the engine's unscaled time, so a time scale of 0 (a pause panel) does not hold sound back. Disabling
// or destroying the source stops it.
class AudioSource : public Component {
  public:
    ENGINE_COMPONENT_TYPE(AudioSource)

    // Authored: "clip" is a resource path such as "Sounds/Bell", loaded when the source wakes.
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::shared_ptr<const AudioClip> clip;
    // Read at Play.
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    // Pause keeps the position; UnPause continues from it. UnPause does nothing unless paused.
    void Pause();
    void UnPause();

    // Playing and not paused; a one-shot stops playing once its clip's length has passed.
    bool isPlaying() const;
    bool isPaused() const { return voice_ && paused_; }
    // Seconds into the clip (wrapping for a loop); 0 when stopped.
    double time() const;

    float volume() const { return volume_; }
    // Clamped to 0..1; takes effect at once.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

  private:
    double Elapsed() const;
    bool Ended() const;
    void Release();

    std::string clipPath_;
    float volume_ = 1;
    bool mute_ = false;
    VoiceId voice_ = 0;
    bool paused_ = false;
    bool playingLoop_ = false;
    double startedAt_ = 0;  // unscaled time at which the clip would have started, counting pauses out
    double pausedAt_ = 0;
};

}  // namespace engine
