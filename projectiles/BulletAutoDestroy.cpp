/*
 * Turns contact with a monster into one strike or into a repeating poison, on the zombies layer
 * alone and with hasTakenDame set. Poison bypasses the area rule, which would refuse it.
 */
#include "projectiles/BulletAutoDestroy.h"

#include "lane/GameLayers.h"
#include "engine/ComponentRegistry.h"
#include "engine/physics2d/Collider2D.h"
#include "projectiles/DamageTaker.h"

ENGINE_REGISTER_COMPONENT(BulletAutoDestroy)

void BulletAutoDestroy::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& target = other.gameObject();
    if (!hasTakenDame || target.layer != GameLayers::Of(engine()).zombies) return;
    if (type == ExploType::Posion) {
        StartRoutine(PosionDamageIE(engine::ObjRef(&target), kPoisonFirstDelay));
        return;
    }
    if (RowRuleAllows(target)) Strike(target);
}

void BulletAutoDestroy::Strike(engine::Object& target) {
    using Kind = DamageTaker::Kind;
    DamageTaker::Strike(target, {Kind::MonsterHealth, Kind::MonsterBody, Kind::MonsterShield}, damage);
}

engine::Routine BulletAutoDestroy::PosionDamageIE(engine::ObjRef target, float delay) {
    // The strikes fall about 0.2, 1.2, 2.2 s and so on after contact.
    for (;;) {
        co_await engine::Wait(delay);
        // Resolved anew after each wait, because the monster may have gone meanwhile.
        engine::Object* o = target.get();
        if (!o || o->IsDestroyed()) co_return;
        Strike(*o);
        delay = kPoisonPeriod;
    }
}
