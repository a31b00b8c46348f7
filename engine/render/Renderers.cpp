/*
 * Registers the concrete renderers and ParticleSystem as components, and names the renderer fields
 * that a FieldVisitor sees.
 */
#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer)
ENGINE_REGISTER_COMPONENT(MeshRenderer)
ENGINE_REGISTER_COMPONENT(ParticleRenderer)
ENGINE_REGISTER_COMPONENT(ParticleSystem)

void Renderer::Fields(FieldVisitor& v) { v("sortingOrder", sortingOrder)("color", color); }

void SpriteRenderer::Fields(FieldVisitor& v) {
    // This override replaces the base version, so without the call sortingOrder and color would
    // not be visited.
    Renderer::Fields(v);
    v("sprite", sprite)("flipX", flipX)("flipY", flipY);
}

}  // namespace engine
