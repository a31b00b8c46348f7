/*
 * Emits, moves and expires particles. Update hands the frame time to Simulate, which advances the
 * live particles before it asks Emit for new ones; Play and a finished loop round also emit the
 * burst. Random values come from Random01, whose state Awake seeds before the first play.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"

namespace engine {

void ParticleSystem::Fields(FieldVisitor& v) {
    v("playOnAwake", playOnAwake)("loop", loop)("duration", duration)("rate", rate)("burst", burst);
    v("lifetime", lifetime)("lifetimeRandom", lifetimeRandom)("speed", speed)("speedRandom", speedRandom);
    v("angle", angle)("spread", spread)("radius", radius)("gravity", gravity)("drag", drag);
    v("startSize", startSize)("endSize", endSize)("startColor", startColor)("endColor", endColor)("spin", spin);
    v("maxParticles", maxParticles)("worldSpace", worldSpace)("sprite", sprite);
}

float ParticleSystem::Random01() {
    // xorshift32: cheap, and independent of the engine's generator.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Awake() {
    // Setting the lowest bit keeps the seed from being 0, a state xorshift never leaves.
    seed_ = static_cast<uint32_t>(gameObject().serial() * 2654435761u) | 1u;
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    owed_ = 0;
    Emit(burst);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int count) {
    Vec2 origin = worldSpace ? transform().position().xy() : Vec2{0, 0};
    float baseAngle = angle + (worldSpace ? transform().rotation() : 0.0f);
    // Particles beyond maxParticles are dropped, not made up later: Simulate has already deducted
    // them from owed_.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // The square root spreads starts evenly over the disc; a plain random factor would crowd
        // the centre.
        float r = radius * std::sqrt(Random01()), t = Random01() * 6.2831853f;
        p.position = origin + Vec2{std::cos(t) * r, std::sin(t) * r};
        float a = (baseAngle + (Random01() * 2 - 1) * spread) * kDegToRad;
        float s = std::max(0.0f, speed + (Random01() * 2 - 1) * speedRandom);
        p.velocity = {std::cos(a) * s, std::sin(a) * s};
        p.life = std::max(0.01f, lifetime + (Random01() * 2 - 1) * lifetimeRandom);
        p.rotation = Random01() * 360;
        p.spin = spin * (Random01() < 0.5f ? -1.0f : 1.0f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        // The clamp stops strong drag from reversing the motion: drag 5 with dt 0.3 gives -0.5,
        // taken as 0.
        if (drag > 0) p.velocity = p.velocity * std::max(0.0f, 1 - drag * dt);
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Done before emission, so expired particles make room under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!playing_) return;
    elapsed_ += dt;
    owed_ += rate * dt;
    // The fraction carries over: rate 10 with dt 0.25 owes 2.5, emits 2 and keeps 0.5, so the next
    // step emits 3.
    int n = static_cast<int>(owed_);
    owed_ -= static_cast<float>(n);
    Emit(n);
    if (elapsed_ >= duration) {
        if (loop) {
            elapsed_ -= duration;
            Emit(burst);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Update() { Simulate(engine().deltaTime()); }

}  // namespace engine
