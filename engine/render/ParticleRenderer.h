#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// The renderer of the particle system on the same object; holds its sorting order.
class ParticleRenderer : public Renderer {
public:
    ENGINE_COMPONENT_TYPE(ParticleRenderer)
};

}  // namespace engine
