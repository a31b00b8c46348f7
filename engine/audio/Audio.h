#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Signal.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class Resources;

// The engine's audio: clips by resource path, the master volume, and the back end every AudioSource
// plays through. Starts with the null back end; the application swaps in the device at start-up.
class Audio {
  public:
    explicit Audio(Resources& resources);
    ~Audio();

    // Replaces the back end (start-up; what the old one played is not carried over). Null restores the
    // null back end.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // The clip at a resource path such as "Sounds/BGM" (content/Sounds/BGM.ogg or .wav, SoundFile),
    // loaded once and kept.
    // Null when it is missing, refused or not a sound; `error` says which. Logs nothing: the caller knows
    // what the sound was for.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view path, std::string* error = nullptr);

    float masterVolume() const { return masterVolume_; }
    // Clamped to 0..1.
    void SetMasterVolume(float volume);

    VoiceId NewVoice() { return nextVoice_++; }
    // Told whenever a source starts a clip (the simulator's sound events, tests).
    Signal<const AudioClip& /*clip*/, bool /*loop*/> played;

  private:
    Resources& resources_;
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    float masterVolume_ = 1;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
