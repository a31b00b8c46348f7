/*
 * Fires each volley as two shots, one per barrel, with a short wait between them.
 */
#include "plants/BellDualGunner.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

ENGINE_REGISTER_COMPONENT(BellDualGunner)

void BellDualGunner::Fields(engine::FieldVisitor& v) {
    ShooterPlant::Fields(v);
    v("shoot1", shoot1)("shoot2", shoot2);
}

void BellDualGunner::ShotFrom(const engine::ObjRef& barrel) {
    // An unset barrel falls back to the start position. The first point is flattened to z 0, the
    // second keeps its depth.
    engine::Vec3 p = barrel ? barrel->transform.position() : StartPosition();
    Shot({p.x, p.y, 0}, p);
}

engine::Routine BellDualGunner::MakeBullet() {
    co_await engine::Wait(timeBullet);
    ShotFrom(shoot1);
    co_await engine::Wait(kSecondShotAfter);
    ShotFrom(shoot2);
}
