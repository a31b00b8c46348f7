#include "platform/WorldRenderer.h"

#include <algorithm>
#include <cmath>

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

namespace {
Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
}  // namespace

WorldRenderer::~WorldRenderer() {
    if (dot_) SDL_DestroyTexture(dot_);
}

bool WorldRenderer::Draw(engine::Engine& engine, Graphics& graphics) {
    engine::Camera* camera = engine::Camera::Main(engine);
    Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    SDL_SetRenderDrawColor(graphics.sdl(), To8(bg.r), To8(bg.g), To8(bg.b), 255);
    SDL_RenderClear(graphics.sdl());
    drawn_ = 0;
    if (!camera) return false;
    items_.clear();
    for (auto& o : engine.objects()) {
        if (!o->activeInHierarchy() || o->IsDestroyed()) continue;
        const auto& comps = o->components();
        for (size_t i = 0; i < comps.size(); ++i) {
            auto* r = dynamic_cast<engine::Renderer*>(comps[i].get());
            if (!r || !r->enabled() || r->color.a <= 0) continue;
            items_.push_back({r, r->sortingOrder, o->transform.position().z, o->serial(), static_cast<int>(i)});
        }
    }
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        if (a.serial != b.serial) return a.serial < b.serial;
        return a.index < b.index;
    });
    Affine2 view = camera->WorldToScreenMatrix();
    for (const Item& item : items_) DrawItem(item, view, graphics);
    drawn_ = static_cast<int>(items_.size());
    return true;
}

void WorldRenderer::DrawItem(const Item& item, const Affine2& view, Graphics& graphics) {
    engine::Renderer& r = *item.renderer;
    engine::Object& o = r.gameObject();
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&r)) {
        Affine2 m = view * engine::WorldMatrix(o.transform);
        if (sprite->flipX || sprite->flipY) m = m * Affine2::TRS({0, 0}, 0, {sprite->flipX ? -1.0f : 1.0f, sprite->flipY ? -1.0f : 1.0f});
        graphics.DrawSprite(sprite->sprite.path, m, r.color);
        return;
    }
    if (dynamic_cast<engine::MeshRenderer*>(&r)) {
        auto* anim = o.GetComponent<engine::SkeletonAnimation>();
        const engine::Skeleton* pose = anim ? anim->Pose() : nullptr;
        if (!pose) return;
        Affine2 m = view * engine::WorldMatrix(o.transform);
        const auto& data = pose->data();
        for (size_t i = 0; i < pose->slots.size(); ++i) {
            const auto& slot = pose->slots[i];
            if (slot.attachment < 0 || slot.color.a <= 0) continue;
            const auto& sd = data.slots[i];
            const auto& att = sd.attachments[static_cast<size_t>(slot.attachment)];
            Affine2 am = m * pose->bones[static_cast<size_t>(sd.bone)].world * att.local;
            Color tint = r.color * slot.color;
            if (att.shapes) graphics.DrawVector(*att.shapes, am, tint);
            else graphics.DrawSprite(att.sprite, am, tint);
        }
        return;
    }
    if (dynamic_cast<engine::ParticleRenderer*>(&r)) DrawParticles(r, view, graphics);
}

SDL_Texture* WorldRenderer::SoftDot(SDL_Renderer* sdl) {
    if (dot_ && dotOwner_ == sdl) return dot_;
    constexpr int kSize = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp(1 - d, 0.0f, 1.0f);
            Uint8* p = px + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = To8(a * a * (3 - 2 * a));
        }
    dot_ = SDL_CreateTextureFromSurface(sdl, s);
    dotOwner_ = sdl;
    SDL_FreeSurface(s);
    if (dot_) SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
    return dot_;
}

void WorldRenderer::DrawParticles(engine::Renderer& r, const Affine2& view, Graphics& graphics) {
    auto* ps = r.gameObject().GetComponent<engine::ParticleSystem>();
    if (!ps || ps->particles().empty()) return;
    Affine2 m = ps->worldSpace ? view : view * engine::WorldMatrix(r.gameObject().transform);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    if (!ps->sprite.empty()) {
        for (const auto& p : ps->particles()) {
            float t = p.age / p.life, size = lerp(ps->startSize, ps->endSize, t);
            Color c{lerp(ps->startColor.r, ps->endColor.r, t), lerp(ps->startColor.g, ps->endColor.g, t),
                    lerp(ps->startColor.b, ps->endColor.b, t), lerp(ps->startColor.a, ps->endColor.a, t)};
            graphics.DrawSprite(ps->sprite.path, m * Affine2::TRS(p.position, p.rotation, {size, size}), r.color * c);
        }
        return;
    }
    // Soft dots: one textured quad each, in a single call.
    SDL_Texture* dot = SoftDot(graphics.sdl());
    if (!dot) return;
    vertices_.clear();
    indices_.clear();
    for (const auto& p : ps->particles()) {
        float t = p.age / p.life, h = lerp(ps->startSize, ps->endSize, t) / 2;
        Color c = r.color * Color{lerp(ps->startColor.r, ps->endColor.r, t), lerp(ps->startColor.g, ps->endColor.g, t),
                                  lerp(ps->startColor.b, ps->endColor.b, t), lerp(ps->startColor.a, ps->endColor.a, t)};
        SDL_Color sc{To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
        int base = static_cast<int>(vertices_.size());
        const float corner[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}, uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            engine::Vec2 q = m.Apply({p.position.x + corner[k][0] * h, p.position.y + corner[k][1] * h});
            vertices_.push_back({{q.x, q.y}, sc, {uv[k][0], uv[k][1]}});
        }
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    SDL_RenderGeometry(graphics.sdl(), dot, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}
