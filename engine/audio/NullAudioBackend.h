#pragma once
#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing: headless runs, and the fallback when no audio device opens.
class NullAudioBackend : public AudioBackend {
  public:
    const char* name() const override { return "null"; }
    void Play(VoiceId, const AudioClip&, bool, float) override {}
    void Stop(VoiceId) override {}
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    void SetMasterVolume(float) override {}
};

}  // namespace engine
