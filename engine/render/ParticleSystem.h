#pragma once
#include "engine/Component.h"

namespace engine {

// A particle emitter; drawn by the ParticleRenderer on the same object.
class ParticleSystem : public Component {
public:
    LANEHOLD_COMPONENT_TYPE(ParticleSystem)
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
