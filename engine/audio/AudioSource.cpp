/*
 * Plays one clip at a time by giving orders to the back end while keeping its own account of the
 * playback. A nonzero voice marks a clip as started, and position and end are worked out from the
 * engine's unscaled time and the clip's length, never asked of the back end. Nothing runs when a
 * one-shot ends: its voice stays set until Play, Stop or Pause clears it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource)

void AudioSource::Fields(FieldVisitor& v) {
    // A dump names the clip that is set, however it was set.
    if (!v.loading() && clip) clipPath_ = clip->path();
    v("clip", clipPath_)("volume", volume_)("loop", loop)("mute", mute_)("playOnAwake", playOnAwake);
    v.Refers("clip", clipPath_, FileReference::Kind::Sound);
}

void AudioSource::Awake() {
    // Fields stores the authored volume unchecked, so it is brought into range here before Play
    // can use it.
    volume_ = std::isnan(volume_) ? 0.0f : std::clamp(volume_, 0.0f, 1.0f);
    if (!clipPath_.empty() && !clip) {
        std::string error;
        clip = engine().audio().LoadClip(clipPath_, &error);
        if (!clip)
            LogWarning("audio source on " + gameObject().name + ": cannot load \"" + clipPath_ + "\" (" +
                       error + ")");
    }
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

double AudioSource::Elapsed() const {
    if (!voice_) return 0;
    return (paused_ ? pausedAt_ : engine().unscaledTime()) - startedAt_;
}

bool AudioSource::Ended() const {
    return !playingLoop_ && (!clip || Elapsed() >= clip->length());
}

void AudioSource::Release() {
    voice_ = 0;
    paused_ = false;
}

void AudioSource::Play() {
    // The old voice must be stopped before its id is overwritten, or it could no longer be
    // addressed.
    Stop();
    if (!clip) return;
    Audio& audio = engine().audio();
    voice_ = audio.NewVoice();
    // Kept apart from the public field, so changing loop during playback does not alter when this
    // voice ends.
    playingLoop_ = loop;
    startedAt_ = engine().unscaledTime();
    audio.backend().Play(voice_, *clip, loop, mute_ ? 0.0f : volume_);
    audio.played.Emit(*clip, loop);
}

void AudioSource::Stop() {
    if (!voice_) return;
    engine().audio().backend().Stop(voice_);
    Release();
}

void AudioSource::Pause() {
    if (!voice_ || paused_) return;
    // A one-shot already over is stopped instead, so it cannot report itself as paused.
    if (Ended()) {
        Stop();
        return;
    }
    pausedAt_ = engine().unscaledTime();
    paused_ = true;
    engine().audio().backend().Pause(voice_);
}

void AudioSource::UnPause() {
    if (!voice_ || !paused_) return;
    // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 20,
    // it becomes 18, and 2 seconds have still elapsed.
    startedAt_ += engine().unscaledTime() - pausedAt_;
    paused_ = false;
    engine().audio().backend().Resume(voice_);
}

bool AudioSource::isPlaying() const {
    return voice_ && !paused_ && !Ended();
}

double AudioSource::time() const {
    if (!voice_ || !clip || Ended()) return 0;
    double t = Elapsed();
    return playingLoop_ && clip->length() > 0 ? std::fmod(t, clip->length()) : t;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (voice_) engine().audio().backend().SetVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the volume again, as 0 when muted, while volume_ keeps the value to return to.
    SetVolume(volume_);
}

}  // namespace engine
