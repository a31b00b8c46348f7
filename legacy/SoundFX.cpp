/*
 * Mutes the audio source beside it from the stored sound switch, read once at Start.
 */
#include "legacy/SoundFX.h"

#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "legacy/OlderProfile.h"

ENGINE_REGISTER_COMPONENT(SoundFX)

void SoundFX::Start() {
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->SetMute(!OlderProfile::SoundOn(engine()));
}
