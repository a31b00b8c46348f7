#pragma once
#include "engine/Refs.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws one picture centred on its object (scaled and rotated with it).
class SpriteRenderer final : public Renderer {
public:
    ENGINE_COMPONENT_TYPE(SpriteRenderer)
    SpriteRef sprite;
    bool flipX = false;
    bool flipY = false;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
