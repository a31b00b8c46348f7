/*
 * Fires a burst one shot at a time, scattering each around the start position as it is at that
 * moment.
 */
#include "plants/BlueRoseGunner.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Random.h"

ENGINE_REGISTER_COMPONENT(BlueRoseGunner)

engine::Routine BlueRoseGunner::MakeBullet() {
    co_await engine::Wait(timeBullet);
    engine::Random& random = engine().random();
    for (int i = 0; i < kBurst; ++i) {
        engine::Vec3 s = StartPosition();
        // Drawn into named values because the evaluation order of function arguments is not fixed,
        // and a seed must give the same burst.
        float a = random.Range(-0.05f, 0.05f);
        float b = random.Range(-0.1f, 0.1f);
        float c = random.Range(-0.05f, 0.05f);
        float d = random.Range(-0.1f, 0.1f);
        Shot({s.x + a, s.y + b, 0}, {s.x + c, s.y + d, 0});
        // Also waits after the last shot: shots leave at 0, 0.04, 0.08 and 0.12 s, and the routine
        // ends at 0.16 s.
        co_await engine::Wait(kShotGap);
    }
}
