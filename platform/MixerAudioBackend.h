#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

// Sound through SDL2_mixer: every voice is a mixer channel playing its clip's decoded chunk, so any
// number of one-shots play at once (the channel count grows on demand). Only one may exist at a time,
// as the mixer itself is a single device.
class MixerAudioBackend : public engine::AudioBackend {
  public:
    // Opens the audio device, trying SDL's audio drivers in order ("" is SDL's own choice). The default
    // order falls back to the "dummy" driver, which plays to nowhere, when there is no sound card; when
    // nothing opens, the result is the null back end. Each fallback logs one line, a warning when
    // `wanted` (someone is there to hear it), else information only; the game goes on.
    static std::unique_ptr<engine::AudioBackend> Open(const std::vector<std::string>& drivers = {"", "dummy"},
                                                      bool wanted = true);
    // Whether a sound card (a non-empty `devSnd`) or a sound server (any of `serverSockets`) is there.
    static bool SoundDeviceLikely(const std::filesystem::path& devSnd,
                                  const std::vector<std::filesystem::path>& serverSockets);
    // The sockets where the usual sound servers listen for this user.
    static std::vector<std::filesystem::path> ServerSockets();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* name() const override { return name_.c_str(); }
    void Play(engine::VoiceId voice, const engine::AudioClip& clip, bool loop, float volume) override;
    void Stop(engine::VoiceId voice) override;
    void Pause(engine::VoiceId voice) override;
    void Resume(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    void SetMasterVolume(float volume) override;

    // The mixer channel a voice plays on; -1 when it plays on none.
    int ChannelOf(engine::VoiceId voice) const;

  private:
    explicit MixerAudioBackend(std::string name);
    Mix_Chunk* Chunk(const engine::AudioClip& clip);
    int FreeChannel();

    std::string name_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::map<engine::VoiceId, int> channels_;
    std::vector<engine::VoiceId> owners_;  // by channel
};
