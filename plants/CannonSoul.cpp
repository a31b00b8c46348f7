/*
 * Turns the repeating shooter into a one-shot one by leaving check set after the volley, which
 * keeps Update from testing the line again. ReloadCanonIE clears it once the reload effect has had
 * its time. Firing and reloading are both reported to BattleEvents with the cannon's row.
 */
#include "plants/CannonSoul.h"

#include "lane/BattleEvents.h"
#include "lane/Messages.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"

ENGINE_REGISTER_COMPONENT(CannonSoul)

void CannonSoul::Fields(engine::FieldVisitor& v) {
    ShooterPlant::Fields(v);
    v("reloadEffect", reloadEffect)("reloaded", reloaded);
}

void CannonSoul::MakeSun() {
    StartRoutine(MakeBullet());
    StartRoutine(ShootingIE());
    BattleEvents::Of(engine()).CannonFired(gameObject(), OwnRow());
}

engine::Routine CannonSoul::ShootingIE() {
    PlayAnim(1, false);
    co_await engine::Wait(timeAttack);
    // PlayAnim ignores this when animState has no third entry.
    PlayAnim(2, false);
    // `check` stays set: a spent cannon looks for no target.
    reloaded = true;
}

void CannonSoul::ReloadCanon() { StartRoutine(ReloadCanonIE(kReloadDelay)); }

engine::Routine CannonSoul::ReloadCanonIE(float delay) {
    co_await engine::Wait(delay);
    engine::Vec3 at = transform().position();
    at.x -= 0.2f;
    if (engine::Object* effect = engine().Instantiate(reloadEffect, at, 0))
        effect->SendMessage(Messages::kSetRowOder, OwnRow());
    co_await engine::Wait(kReloadEffectTime);
    check = false;
    // Starts the timer just short of a full reload: with timeReload 5 it starts at 4.5.
    timer = timeReload - kReadyAfterReload;
    StateIDLE();
    reloaded = false;
    BattleEvents::Of(engine()).CannonReloaded(gameObject(), OwnRow());
}
