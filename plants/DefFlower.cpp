/*
 * Makes the softMuzzle object itself the attack: after the shot delay it appears just left of the
 * start point and gets the plant's row and damage directly through its BulletAutoDestroy.
 */
#include "plants/DefFlower.h"

#include "engine/ComponentNeeds.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "projectiles/BulletAutoDestroy.h"

ENGINE_REGISTER_COMPONENT(DefFlower)

engine::Routine DefFlower::MakeBullet() {
    co_await engine::Wait(timeBullet);
    engine::Vec3 s = StartPosition();
    engine::Object* strike = engine().Instantiate(softMuzzle, {s.x - 0.2f, s.y, 0}, 0);
    if (!strike) co_return;
    if (auto* carrier = strike->GetComponent<BulletAutoDestroy>()) {
        carrier->SetRowOder(OwnRow());
        carrier->damage = damagePerShoot;
    } else {
        engine::ComponentNeeds::CheckMade(*this, "softMuzzle", *strike);
    }
}

void DefFlower::StateNeeds(engine::ComponentNeeds& needs) const {
    // Skips ShooterPlant's version on purpose, since that one would demand a BulletPrefab.
    BasePlant::StateNeeds(needs);
    needs.Needs("softMuzzle", softMuzzle, {"BulletAutoDestroy"}, "its strike");
}
