#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Refs.h"

namespace engine {

// A particle emitter in scaled time: a burst when it starts playing and a steady rate while it
// plays; each particle flies from the emitter with a speed and direction, falls with gravity and
// changes size and colour over its life. Drawn by the ParticleRenderer on the same object.
// Draws from its own random sequence, so effects never change the game's random numbers.
class ParticleSystem final : public Component {
public:
    ENGINE_COMPONENT_TYPE(ParticleSystem)

    struct Particle {
        Vec2 position;  // world space, or the emitter's local space when !worldSpace
        Vec2 velocity;
        float age = 0, life = 1;
        float rotation = 0, spin = 0;
    };

    bool playOnAwake = true;
    bool loop = true;
    float duration = 1;      // seconds of emission per play (loop: per round)
    float rate = 10;         // particles per second while emitting
    int burst = 0;           // particles at the start of each play
    float lifetime = 1;      // seconds, with +- lifetimeRandom
    float lifetimeRandom = 0;
    float speed = 1;         // world units per second, with +- speedRandom
    float speedRandom = 0;
    float angle = 90;        // direction in degrees (90: up), within +- spread
    float spread = 30;
    float radius = 0;        // particles start within this distance of the emitter
    float gravity = 0;       // world units per second squared, downwards
    float drag = 0;          // fraction of velocity lost per second
    float startSize = 0.1f, endSize = 0.1f;
    Color startColor, endColor{1, 1, 1, 0};
    float spin = 0;          // degrees per second, with random sign
    int maxParticles = 200;
    bool worldSpace = true;  // particles stay where they were emitted when the emitter moves
    SpriteRef sprite;        // drawn per particle; empty: a soft round dot

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void Play();
    // Stops emitting; live particles run out.
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Advances by `dt` seconds (Update does this with the scaled frame time).
    void Simulate(float dt);
    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0, owed_ = 0;
    uint32_t seed_ = 0;
};

}  // namespace engine
