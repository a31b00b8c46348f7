/*
 * Draws a frame in three steps: it collects the visible renderers, sorts them, and draws each by
 * its kind between BeginWorld and EndWorld. Matrices are chained as view, then object, then local
 * part, with the rightmost factor applied to a point first. items_ keeps its storage between
 * frames, but its raw renderer pointers are meant only for the Draw call that filled it.
 */
#include "platform/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ArtAhead.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorJson.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldMatrix.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "platform/Graphics.h"

using engine::Affine2;
using engine::Color;

bool WorldRenderer::Draw(engine::Engine& engine, Graphics& graphics) {
    engine::Camera* camera = engine::Camera::Main(engine);
    Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    graphics.BeginWorld(bg);
    // Reset before the camera test, so that drawnCount gives 0 after a frame without a camera.
    // Such a frame is still cleared, to black, and still closes BeginWorld with EndWorld.
    drawn_ = 0;
    if (!camera) {
        graphics.EndWorld();
        return false;
    }
    items_.clear();
    for (auto& o : engine.objects()) {
        if (!o->activeInHierarchy() || o->IsDestroyed()) continue;
        const auto& comps = o->components();
        for (size_t i = 0; i < comps.size(); ++i) {
            auto* r = dynamic_cast<engine::Renderer*>(comps[i].get());
            // A fully transparent renderer is left out here, so it costs no sorting or drawing and
            // is not counted.
            if (!r || !r->enabled() || r->color.a <= 0) continue;
            items_.push_back({r, r->sortingOrder, o->transform.position().z, o->serial(), static_cast<int>(i)});
        }
    }
    // Later items cover earlier ones. With (order 0, z 5), (order 0, z 1) and (order 1, z 9), the
    // drawing order is just that: z matters only within one sortingOrder. Serial and component
    // index settle the remaining ties, so overlapping items at the same depth do not swap places
    // between frames.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        if (a.serial != b.serial) return a.serial < b.serial;
        return a.index < b.index;
    });
    Affine2 view = camera->WorldToScreenMatrix();
    for (const Item& item : items_) DrawItem(item, view, graphics);
    for (const std::string& path : engine::ArtAhead::Of(engine).TakeWorld()) graphics.PrepareSprite(path, view);
    graphics.EndWorld();
    drawn_ = static_cast<int>(items_.size());
    return true;
}

void WorldRenderer::DrawItem(const Item& item, const Affine2& view, Graphics& graphics) {
    engine::Renderer& r = *item.renderer;
    engine::Object& o = r.gameObject();
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&r)) {
        Affine2 m = view * engine::WorldMatrix(o.transform);
        // The mirror is the rightmost factor, so it acts in the sprite's own space before the
        // object's transform: with flipX, local (2, 1) becomes (-2, 1), and the object's position
        // stays where it was.
        if (sprite->flipX || sprite->flipY) m = m * Affine2::TRS({0, 0}, 0, {sprite->flipX ? -1.0f : 1.0f, sprite->flipY ? -1.0f : 1.0f});
        graphics.DrawSprite(sprite->sprite.path, m, r.color);
        return;
    }
    if (dynamic_cast<engine::MeshRenderer*>(&r)) {
        auto* anim = o.GetComponent<engine::SkeletonAnimation>();
        const engine::Skeleton* pose = anim ? anim->Pose() : nullptr;
        // A mesh renderer draws only through a SkeletonAnimation on the same object; without one,
        // or before it has a pose, nothing is drawn.
        if (!pose) return;
        graphics.DrawSkeleton(*pose, view * engine::WorldMatrix(o.transform), r.color);
        return;
    }
    if (dynamic_cast<engine::ParticleRenderer*>(&r)) DrawParticles(r, view, graphics);
}

void WorldRenderer::DrawParticles(engine::Renderer& r, const Affine2& view, Graphics& graphics) {
    auto* ps = r.gameObject().GetComponent<engine::ParticleSystem>();
    if (!ps || ps->particles().empty()) return;
    // World-space particles already hold world positions, so applying the object's matrix would
    // move them twice.
    Affine2 m = ps->worldSpace ? view : view * engine::WorldMatrix(r.gameObject().transform);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    if (!ps->sprite.empty()) {
        for (const auto& p : ps->particles()) {
            // t runs from 0 at birth to 1 at the end of life. With startSize 2, endSize 1, age 1
            // and life 4, t is 0.25 and size is 1.75. The colour is blended by the same t, then
            // multiplied by the renderer's own colour.
            float t = p.age / p.life, size = lerp(ps->startSize, ps->endSize, t);
            Color c{lerp(ps->startColor.r, ps->endColor.r, t), lerp(ps->startColor.g, ps->endColor.g, t),
                    lerp(ps->startColor.b, ps->endColor.b, t), lerp(ps->startColor.a, ps->endColor.a, t)};
            graphics.DrawSprite(ps->sprite.path, m * Affine2::TRS(p.position, p.rotation, {size, size}), r.color * c);
        }
        return;
    }
    for (const auto& p : ps->particles()) {
        float t = p.age / p.life, size = lerp(ps->startSize, ps->endSize, t);
        Color c{lerp(ps->startColor.r, ps->endColor.r, t), lerp(ps->startColor.g, ps->endColor.g, t),
                lerp(ps->startColor.b, ps->endColor.b, t), lerp(ps->startColor.a, ps->endColor.a, t)};
        // With no sprite set, the shared dot is drawn instead, and the particle's rotation is not
        // applied.
        graphics.DrawVector(graphics.softDot(), m * Affine2::TRS(p.position, 0, {size, size}), r.color * c);
    }
}
