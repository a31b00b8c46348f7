/*
 * Replaces the single shot with two blades from two templates, each scattered a little around the
 * start point and destroyed after its own short lifetime. Both go through MakeProjectile, which
 * gives them row, damage and the shot sound.
 */
#include "plants/BladeLeaf.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Random.h"

ENGINE_REGISTER_COMPONENT(BladeLeaf)

void BladeLeaf::Fields(engine::FieldVisitor& v) {
    ShooterPlant::Fields(v);
    v("BulletPrefabUp", BulletPrefabUp);
}

engine::Routine BladeLeaf::MakeBullet() {
    co_await engine::Wait(timeBullet);
    engine::Random& random = engine().random();
    engine::Vec3 s = StartPosition();
    // Draws in a fixed order (x, then y) so a seed always gives the same blades.
    float a = random.Range(-0.1f, 0.1f);
    float b = random.Range(-0.1f, 0.15f);
    // When no blade could be made, only its timed removal is skipped; the second blade still
    // follows.
    if (engine::Object* blade = MakeProjectile("BulletPrefab", BulletPrefab, {s.x + a, s.y + b, 0}))
        engine().Destroy(blade, kFirstBladeLife);
    co_await engine::Wait(kSecondBladeAfter);
    // Read again, because the start point may have moved during the wait.
    s = StartPosition();
    float c = random.Range(-0.15f, 0.15f);
    float d = random.Range(-0.15f, 0.1f);
    if (engine::Object* blade = MakeProjectile("BulletPrefabUp", BulletPrefabUp, {s.x + c, s.y + d, 0}))
        engine().Destroy(blade, kSecondBladeLife);
}

void BladeLeaf::StateNeeds(engine::ComponentNeeds& needs) const {
    ShooterPlant::StateNeeds(needs);
    needs.Needs("BulletPrefabUp", BulletPrefabUp, {"BulletBase"}, "a projectile");
}
