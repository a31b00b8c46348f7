#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

// Sound through SDL2_mixer: every voice is a mixer channel playing its clip's decoded chunk, so any
// number of one-shots play at once (the channel count grows on demand). A long clip (the music) is
// streamed instead, decoded as it plays, when the mixer's one stream is free: decoding a minute of
// music whole would hold up the frame that starts it. Only one back end may exist at a time, as the
// mixer itself is a single device.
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

    // The mixer channel a voice plays on; -1 when it plays on none (or is streamed).
    int ChannelOf(engine::VoiceId voice) const;
    // The voice the mixer's stream plays; 0 when it plays none.
    engine::VoiceId StreamedVoice() const;
    // Clips at least this long are streamed.
    static constexpr double kStreamedFrom = 10.0;

  private:
    explicit MixerAudioBackend(std::string name);
    Mix_Chunk* Chunk(const engine::AudioClip& clip);
    bool PlayStreamed(engine::VoiceId voice, const engine::AudioClip& clip, bool loop, float volume);
    int FreeChannel();

    // A streamed clip keeps its own copy of the file, which the mixer reads as it plays.
    struct Stream {
        std::string bytes;
        _Mix_Music* music = nullptr;
    };

    std::string name_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::map<std::string, Stream, std::less<>> streams_;
    engine::VoiceId streamed_ = 0;
    // The mixer's master volume leaves its stream alone: the stream's volume is the voice's times this.
    float masterVolume_ = 1, streamVolume_ = 1;
    std::map<engine::VoiceId, int> channels_;
    std::vector<engine::VoiceId> owners_;  // by channel
};
