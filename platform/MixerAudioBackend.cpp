/*
 * Plays the engine's voices through SDL_mixer. Open tries audio drivers in order and falls back to
 * a silent backend, so its caller gets a backend either way. Play sends a long clip to the mixer's
 * single music stream when that is idle, and otherwise decodes the clip into a chunk for a free
 * channel. owners_ (channel to voice) and channels_ (voice to channel) must change together,
 * because Stop, Pause, Resume and SetVolume find a sound through them or through streamed_.
 */
#include "platform/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"

namespace {

// CD rate, stereo, 1024-frame buffers (about 23 ms): short enough that a button click feels immediate.
constexpr int kRate = 44100, kChannels = 2, kBufferFrames = 1024;
constexpr int kInitialMixerChannels = 32;

// ALSA's library prints its own lines to stderr when there is no sound card; the failure is reported
// once, in our log line, so its chatter is kept out while a driver is being tried.
class QuietStderr {
  public:
    // Text still buffered is flushed first so that it reaches the real stderr. The redirection
    // holds for the whole process, so what other threads write to stderr meanwhile is lost too.
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        // Redirects only when the original was saved; otherwise there would be no way back.
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        // Flushed while stderr still points at /dev/null, so buffered chatter ends there and not
        // on the restored stream.
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    // A copy would restore and close the same descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

// The mixer's scale ends at 128, so 0.5 gives 64; values outside 0 to 1 are clamped.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

bool MixerAudioBackend::SoundDeviceLikely(const std::filesystem::path& devSnd, const std::vector<std::filesystem::path>& serverSockets) {
    std::error_code ec;
    // The error_code overloads do not throw. When the directory exists but cannot be listed,
    // is_empty reports false, so a device counts as likely and the default driver is still tried.
    if (std::filesystem::is_directory(devSnd, ec) && !std::filesystem::is_empty(devSnd, ec)) return true;
    for (const std::filesystem::path& socket : serverSockets)
        if (std::filesystem::exists(socket, ec)) return true;
    return false;
}

std::vector<std::filesystem::path> MixerAudioBackend::ServerSockets() {
    std::vector<std::filesystem::path> sockets;
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) sockets.emplace_back(server);
    std::filesystem::path runtime;
    // Without XDG_RUNTIME_DIR the usual per-user folder is assumed: user id 1000 gives
    // /run/user/1000/pulse/native as the first socket below.
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir)
        runtime = dir;
    else
        runtime = "/run/user/" + std::to_string(getuid());
    for (const char* name : {"pulse/native", "pipewire-0"}) sockets.push_back(runtime / name);
    sockets.emplace_back("/run/pulse/native");
    sockets.emplace_back("/var/run/pulse/native");
    return sockets;
}

std::unique_ptr<engine::AudioBackend> MixerAudioBackend::Open(const std::vector<std::string>& drivers, bool wanted) {
    // Missing sound is a warning only when the caller wanted sound.
    engine::Severity severity = wanted ? engine::Severity::Warning : engine::Severity::Info;
    std::string failures;
    // With no sound card and no sound server, SDL's own choice can only fail, and its failed ALSA
    // attempt costs about 100 ms before the first frame; skip straight to the next driver then.
    const char* forced = std::getenv("SDL_AUDIODRIVER");
    // A driver named in SDL_AUDIODRIVER is an explicit choice, so the default attempt is then made
    // whatever the device check would say.
    bool skipDefault = !(forced && *forced) && !SoundDeviceLikely("/dev/snd", ServerSockets());
    for (const std::string& driver : drivers) {
        const char* label = driver.empty() ? "default" : driver.c_str();
        // The default is skipped only if the list has other entries; on its own it is still tried.
        if (driver.empty() && skipDefault && drivers.size() > 1) {
            failures += (failures.empty() ? "" : "; ") + std::string(label) + ": no sound card or sound server";
            continue;
        }
        // An empty name clears an override left by an earlier attempt, which lets SDL_AUDIODRIVER
        // count again. A named driver is set with override priority because the environment
        // variable would otherwise win.
        if (driver.empty())
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        else
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
        std::string error;
        {
            // The inner scope ends before any logging, so the log lines below meet the restored
            // stderr.
            QuietStderr quiet;
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                error = SDL_GetError();
            } else if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
                error = Mix_GetError();
                // Undoes the successful init so that the next driver starts from a closed audio
                // subsystem. The error text is copied first, since later SDL calls may replace it.
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
        if (error.empty()) {
            std::string used = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : label;
            // Silent when the first driver tried works; after a failure the log names the driver
            // that took over.
            if (!failures.empty())
                engine::Log(severity, "audio: no sound device (" + failures + "); playing through SDL's \"" +
                                          used + "\" driver");
            return std::unique_ptr<engine::AudioBackend>(new MixerAudioBackend("sdl-mixer " + used));
        }
        failures += (failures.empty() ? "" : "; ") + std::string(label) + ": " + error;
    }
    // Removes the override of the last driver tried, so it does not outlive this call.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    engine::Log(severity, "audio: no sound device (" + failures + "); the game runs without sound");
    return std::make_unique<engine::NullAudioBackend>();
}

MixerAudioBackend::MixerAudioBackend(std::string name) : name_(std::move(name)) {
    // owners_ is as long as the number of channels the mixer really granted. 0 marks a channel
    // without an owner, so no real voice may have id 0.
    owners_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialMixerChannels)), 0);
}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops before anything it reads is freed, and the music objects go while streams_
    // still holds their bytes. The device closes last, followed by the audio subsystem that Open
    // started.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, stream] : streams_) Mix_FreeMusic(stream.music);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each clip is decoded once and kept by path. A failure is not kept, so the next Play of that clip
// tries and warns again.
Mix_Chunk* MixerAudioBackend::Chunk(const engine::AudioClip& clip) {
    if (auto it = chunks_.find(clip.path()); it != chunks_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
    // The 1 makes the mixer close the reader itself, on failure too.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        engine::LogWarning("audio: cannot decode " + clip.path() + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    chunks_.emplace(clip.path(), chunk);
    return chunk;
}

bool MixerAudioBackend::PlayStreamed(engine::VoiceId voice, const engine::AudioClip& clip, bool loop, float volume) {
    auto it = streams_.find(clip.path());
    if (it == streams_.end()) {
        // The music decodes from memory as it plays, so it is opened on the bytes in the stored
        // entry, which streams_ keeps until the destructor.
        it = streams_.emplace(clip.path(), Stream{clip.bytes(), nullptr}).first;
        Stream& stream = it->second;
        SDL_RWops* rw = SDL_RWFromConstMem(stream.bytes.data(), static_cast<int>(stream.bytes.size()));
        stream.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        // Decoded whole instead, as a chunk.
        if (!stream.music) engine::LogWarning("audio: cannot stream " + clip.path() + " (" + Mix_GetError() + ")");
    }
    // A failed entry stays with null music, so later plays go straight to the chunk path without
    // another warning.
    if (!it->second.music) return false;
    streamVolume_ = volume;
    // Music has its own volume outside the channels, so the master volume is multiplied in by
    // hand: 0.5 at master 0.5 gives 32 of 128.
    Mix_VolumeMusic(MixVolume(streamVolume_ * masterVolume_));
    if (Mix_PlayMusic(it->second.music, loop ? -1 : 0) < 0) {
        engine::LogWarning("audio: cannot stream " + clip.path() + " (" + Mix_GetError() + ")");
        return false;
    }
    streamed_ = voice;
    return true;
}

// streamed_ keeps its value when the music ends by itself, so the mixer is asked as well. Paused
// music still counts as playing and keeps the stream taken.
engine::VoiceId MixerAudioBackend::StreamedVoice() const { return streamed_ && Mix_PlayingMusic() ? streamed_ : 0; }

// Paused channels count as playing and are not handed out. With 32 busy channels the mixer is
// asked for 64 and channel 32, the first new one, is returned; -1 means that it granted no more.
int MixerAudioBackend::FreeChannel() {
    int count = static_cast<int>(owners_.size());
    for (int c = 0; c < count; ++c)
        if (!Mix_Playing(c)) return c;
    // Every channel is busy: double them rather than cut a sound short.
    owners_.resize(static_cast<size_t>(Mix_AllocateChannels(count * 2)), 0);
    return static_cast<int>(owners_.size()) > count ? count : -1;
}

void MixerAudioBackend::Play(engine::VoiceId voice, const engine::AudioClip& clip, bool loop, float volume) {
    // There is one music stream, so a second long clip started meanwhile is decoded whole and
    // takes a channel.
    if (clip.length() >= kStreamedFrom && !StreamedVoice() && PlayStreamed(voice, clip, loop, volume)) return;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    int c = FreeChannel();
    if (c < 0) return;
    // A sound that ended by itself leaves its voice in channels_. The entry must go before the
    // channel is reused, or the old voice could still stop or change the new sound.
    if (owners_[static_cast<size_t>(c)]) channels_.erase(owners_[static_cast<size_t>(c)]);
    // The volume is set before the channel starts so that no first buffer plays too loud.
    Mix_Volume(c, MixVolume(volume));
    if (Mix_PlayChannel(c, chunk, loop ? -1 : 0) < 0) {
        engine::LogWarning("audio: cannot play " + clip.path() + " (" + Mix_GetError() + ")");
        owners_[static_cast<size_t>(c)] = 0;
        return;
    }
    owners_[static_cast<size_t>(c)] = voice;
    channels_[voice] = c;
}

// Gives -1 for the streamed voice and for unknown ones. A finished voice keeps its channel number
// until the channel is reused or the voice is stopped.
int MixerAudioBackend::ChannelOf(engine::VoiceId voice) const {
    auto it = channels_.find(voice);
    return it == channels_.end() ? -1 : it->second;
}

void MixerAudioBackend::Stop(engine::VoiceId voice) {
    if (voice == streamed_) {
        Mix_HaltMusic();
        streamed_ = 0;
        return;
    }
    int c = ChannelOf(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    // Both tables are cleared, so the channel has no owner and the voice no longer leads to it.
    owners_[static_cast<size_t>(c)] = 0;
    channels_.erase(voice);
}

void MixerAudioBackend::Pause(engine::VoiceId voice) {
    if (voice == streamed_) Mix_PauseMusic();
    if (int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
}

void MixerAudioBackend::Resume(engine::VoiceId voice) {
    if (voice == streamed_) Mix_ResumeMusic();
    if (int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
}

void MixerAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
    if (voice == streamed_) {
        streamVolume_ = volume;
        Mix_VolumeMusic(MixVolume(streamVolume_ * masterVolume_));
    }
    // Channels get the voice's own volume only, since Mix_MasterVolume already scales them all.
    if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, MixVolume(volume));
}

// The mixer's master volume reaches channels but not music, so the stream's remembered volume is
// scaled by the new master and set again.
void MixerAudioBackend::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_MasterVolume(MixVolume(volume));
    Mix_VolumeMusic(MixVolume(streamVolume_ * masterVolume_));
}
