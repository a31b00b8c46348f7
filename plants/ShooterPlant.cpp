/*
 * Runs the shooter's cycle: Update advances timer, and once the reload is over and FindZombie
 * succeeds it sets check and calls MakeSun, which starts two routines side by side. MakeBullet
 * releases the shot part-way through the attack animation, while ShootingIE waits for the
 * animation to end, returns to idle and restarts the reload. Until then check blocks a second
 * volley. Kinds vary the cycle by overriding FindZombie, MakeBullet or MakeSun.
 */
#include "plants/ShooterPlant.h"

#include "lane/GameLayers.h"
#include "lane/BaseOder.h"
#include "lane/Messages.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TimeReached.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "projectiles/BulletBase.h"
#include "services/BKMusic.h"
#include "services/GameSounds.h"

void ShooterPlant::Fields(engine::FieldVisitor& v) {
    BasePlant::Fields(v);
    v("BulletPrefab", BulletPrefab);
    if (traits_.hasMuzzle) v("softMuzzle", softMuzzle);
    v("state", state)("timeAttack", timeAttack)("timeBullet", timeBullet)("check", check);
}

void ShooterPlant::Awake() {
    zombiesMask_ = GameLayers::Of(engine()).zombiesMask;
    if (!start || !end)
        engine::LogWarning(gameObject().name + ": no line of sight (start and end are not both set)");
    timeAttack = AnimDuration(1);
    // With a 1 s attack animation and a fraction of 0.4, the shot leaves 0.4 s into it.
    timeBullet = timeAttack * traits_.volleyFraction;
    StartRoutine(TestAnim());
    // A full reload timer: the first shot goes as soon as the start-up is over and a monster is in sight.
    timer = timeReload;
}

engine::Routine ShooterPlant::TestAnim() {
    co_await engine::Wait(traits_.startupWait);
    // A plant that died during its start-up stays dead until it is reborn.
    if (state == State::None) state = State::Active;
}

void ShooterPlant::Update() {
    // The timer stands still during start-up and death, so neither counts towards the reload.
    if (state != State::Active) return;
    timer += engine().preciseDeltaTime();
    // The line is cast only when the plant is ready, not in every frame of the reload.
    if (!check && engine::Reached(timer, timeReload) && FindZombie()) {
        check = true;
        MakeSun();
    }
}

engine::Vec3 ShooterPlant::StartPosition() const {
    return start ? start->transform.position() : transform().position();
}

bool ShooterPlant::IsZombie(const engine::Object& o) { return o.tag == GameLayers::kZombiesTag; }

engine::Object* ShooterPlant::FirstOnLine() const {
    if (!start || !end) return nullptr;
    auto hit = engine().physics().Linecast(start->transform.position().xy(), end->transform.position().xy(),
                                           zombiesMask_);
    return hit ? &hit->collider->gameObject() : nullptr;
}

bool ShooterPlant::FindZombie() {
    engine::Object* first = FirstOnLine();
    // Only the first hit decides: a collider without the tag in front hides a monster behind it.
    return first && IsZombie(*first);
}

void ShooterPlant::MakeSun() {
    StartRoutine(MakeBullet());
    StartRoutine(ShootingIE());
}

engine::Routine ShooterPlant::ShootingIE() {
    PlayAnim(1, false);
    co_await engine::Wait(timeAttack);
    StateIDLE();
    // The reload counts from the end of the animation: with a 1 s attack and a reload of 2,
    // volleys start about 3 s apart.
    timer = 0;
    check = false;
}

engine::Object* ShooterPlant::SpawnInRow(const engine::TemplateRef& ref, engine::Vec3 position) {
    engine::Object* o = engine().Instantiate(ref, position, 0);
    if (o) o->SendMessage(Messages::kSetRowOder, OwnRow());
    return o;
}

engine::Object* ShooterPlant::MakeProjectile(const char* field, const engine::TemplateRef& ref, engine::Vec3 position) {
    engine::Object* o = SpawnInRow(ref, position);
    if (!o) return nullptr;
    BKMusic::Play(engine(), GameSounds::Shoot);
    // Damage is copied at release, so a buff that starts or ends later does not change this shot.
    if (auto* bullet = o->GetComponent<BulletBase>()) bullet->damage = damagePerShoot;
    else engine::ComponentNeeds::CheckMade(*this, field, *o);
    return o;
}

engine::Object* ShooterPlant::Shot(engine::Vec3 muzzleAt, engine::Vec3 shotAt) {
    // The result is not checked, so a missing muzzle effect does not hold back the projectile.
    SpawnInRow(softMuzzle, muzzleAt);
    return MakeProjectile("BulletPrefab", BulletPrefab, shotAt);
}

engine::Routine ShooterPlant::MakeBullet() {
    co_await engine::Wait(timeBullet);
    engine::Vec3 s = StartPosition();
    Shot({s.x - 0.2f, s.y, 0}, s);
}


void ShooterPlant::StateNeeds(engine::ComponentNeeds& needs) const {
    BasePlant::StateNeeds(needs);
    needs.Needs("BulletPrefab", BulletPrefab, {"BulletBase"}, "a projectile");
}
