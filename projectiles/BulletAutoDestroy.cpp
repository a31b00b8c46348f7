#include "projectiles/BulletAutoDestroy.h"

#include "engine/ComponentRegistry.h"
#include "engine/Layers.h"
#include "engine/physics2d/Collider2D.h"
#include "projectiles/DamageTaker.h"

LANEHOLD_REGISTER_COMPONENT(BulletAutoDestroy)

void BulletAutoDestroy::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& target = other.gameObject();
    static const int kZombies = engine::Layers::NameToLayer("Zombies");
    if (!hasTakenDame || target.layer != kZombies) return;
    if (type == ExploType::Posion) {
        StartRoutine(PosionDamageIE(engine::ObjRef(&target), kPoisonFirstDelay));
        return;
    }
    if (RowRuleAllows(target)) Strike(target);
}

void BulletAutoDestroy::Strike(engine::Object& target) {
    using Kind = DamageTaker::Kind;
    for (Kind kind : {Kind::MonsterHealth, Kind::MonsterBody, Kind::MonsterShield})
        if (DamageTaker* taker = DamageTaker::Find(target, kind)) taker->TakeStrike(damage);
}

engine::Routine BulletAutoDestroy::PosionDamageIE(engine::ObjRef target, float delay) {
    for (;;) {
        co_await engine::Wait(delay);
        engine::Object* o = target.get();
        if (!o || o->IsDestroyed()) co_return;
        Strike(*o);
        delay = kPoisonPeriod;
    }
}
