#pragma once
#include <cstdint>

namespace engine {

class AudioClip;

// One clip being played by one source; ids are never reused.
using VoiceId = uint64_t;

// What turns sources into sound: the device through SDL2_mixer, or nothing at all (headless, or no
// device). The game keeps every source's state itself; a back end only follows orders and never
// reports back, so the game behaves the same with or without sound.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Volumes are 0..1 and already include the source's mute.
    virtual void Play(VoiceId voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine
