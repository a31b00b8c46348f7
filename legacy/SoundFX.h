#pragma once
#include "engine/Component.h"

// A sound effect of the older flow's screens: its audio source stays silent while "SOUND_" is off.
class SoundFX : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(SoundFX)
    void Start() override;
};
