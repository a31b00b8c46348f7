/*
 * Shares loaded clips by path and passes playback on to whichever back end is in place, holding
 * the master volume itself so that it survives a change of back end.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundFile.h"

namespace engine {

Audio::Audio(Resources& resources) : resources_(resources), backend_(std::make_unique<NullAudioBackend>()) {}

Audio::~Audio() = default;

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    backend_->SetMasterVolume(masterVolume_);
}

std::shared_ptr<const AudioClip> Audio::LoadClip(std::string_view path, std::string* error) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto clip = SoundFile::Load(resources_, path, error);
    // Failures are not kept, so a later call tries the file again.
    if (clip) clips_.emplace(std::string(path), clip);
    return clip;
}

void Audio::SetMasterVolume(float volume) {
    // std::clamp would let a NaN through.
    masterVolume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    backend_->SetMasterVolume(masterVolume_);
}

}  // namespace engine
