#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// The renderer of a skeleton animation on the same object; holds its sorting order.
class MeshRenderer final : public Renderer {
public:
    ENGINE_COMPONENT_TYPE(MeshRenderer)
};

}  // namespace engine
