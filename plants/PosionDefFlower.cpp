/*
 * Finds a target in one step and uses it much later in another: FindZombie stores the object it
 * saw, and MakeBullet makes the shot, waits, then moves it to the target's column and passes the
 * target's height to Telepot.
 */
#include "plants/PosionDefFlower.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "monsters/Movement.h"
#include "projectiles/BulletBase.h"
#include "projectiles/MonterPart.h"

ENGINE_REGISTER_COMPONENT(PosionDefFlower)

void PosionDefFlower::Fields(engine::FieldVisitor& v) {
    ShooterPlant::Fields(v);
    v("Expo", Expo)("target", target);
}

bool PosionDefFlower::FindZombie() {
    engine::Object* first = FirstOnLine();
    // A failed test leaves the previous target in place.
    if (!first || !IsZombie(*first)) return false;
    target = first;
    return true;
}

engine::Routine PosionDefFlower::MakeBullet() {
    co_await engine::Wait(timeBullet);
    engine::Vec3 e = Expo ? Expo->transform.position() : StartPosition();
    SpawnInRow(softMuzzle, {e.x, e.y, 0});
    engine::ObjRef shot = MakeProjectile("BulletPrefab", BulletPrefab, e);
    co_await engine::Wait(kAimAfter);
    // Either object may be gone after the wait, so both references are tested again.
    if (!target || !shot) co_return;
    // A part of a monster or boss: aim at the monster's root, two levels up.
    engine::Object* aim = &MonterRootOf(*target.get());
    auto* movement = aim->GetComponent<Movement>();
    auto* bullet = shot->GetComponent<BulletBase>();
    if (!movement || !bullet) {
        engine::LogWarning(gameObject().name + ": cannot aim the lobbed shot at " + aim->name);
        co_return;
    }
    engine::Vec3 at = aim->transform.position();
    engine::Vec3 from = shot->transform.position();
    // Leads the target to the left by speed times 1.4: at speed 0.5 the shot lands 0.7 left of the
    // target's present x. Its own height is kept.
    shot->transform.SetPosition({at.x - movement->speed * static_cast<float>(kAimAfter), from.y, 0});
    bullet->Telepot(at.y);
}
