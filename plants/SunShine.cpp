/*
 * Runs a plant that produces suns in a timed cycle. After the start-up wait the state turns
 * Active, and Update then gathers time until the reload is reached and starts two routines side by
 * side: one shows the glow and plays the animation, the other drops the suns part of the way
 * through it. The check flag stays set from the start of a production to the end of its animation,
 * so cycles do not overlap.
 */
#include "plants/SunShine.h"

#include "lane/Sun.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TimeReached.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(SunShine)

void SunShine::Fields(engine::FieldVisitor& v) {
    BasePlant::Fields(v);
    v("sunPrefab", sunPrefab)("state", state)("effect", effect)("timeAttack", timeAttack)(
        "timeBulletPecent", timeBulletPecent)("timeBullet", timeBullet)("check", check);
}

void SunShine::Awake() {
    // Index 1 is also the animation ShootingIE plays, so both waits derive from it. With 1.5 s and
    // the default 0.6, the sun drops at 0.9 s.
    timeAttack = AnimDuration(1);
    timeBullet = timeAttack * timeBulletPecent;
    StartRoutine(TestAnim());
}

engine::Routine SunShine::TestAnim() {
    co_await engine::Wait(kStartUp);
    // A plant that died during its start-up stays dead until it is reborn.
    if (state == State::None) state = State::Active;
}

void SunShine::Update() {
    if (state != State::Active) return;
    timer += engine().preciseDeltaTime();
    if (!check && engine::Reached(timer, timeReload)) {
        check = true;
        MakeSun();
    }
}

void SunShine::MakeSun() {
    StartRoutine(ShootingIE());
    StartRoutine(TakeBulletIE());
}

engine::Routine SunShine::ShootingIE() {
    if (engine::Object* glow = effect.get()) {
        glow->SetActive(true);
        auto* picture = glow->GetComponent<engine::SpriteRenderer>();
        engine::MeshRenderer* body = anim ? anim->meshRenderer() : nullptr;
        // The glow draws just in front of the plant.
        if (picture && body) picture->sortingOrder = body->sortingOrder + 1;
    }
    PlayAnim(1, false);
    co_await engine::Wait(timeAttack);
    if (effect) effect->SetActive(false);
    check = false;
    // Also wipes the time Update kept adding during the animation, so the reload counts from its
    // end: 10 s of reload and a 1 s animation make about 11 s between productions.
    timer = 0;
    StateIDLE();
}

void SunShine::DropSun(float x, float y) {
    engine::Object* o = engine().Instantiate(sunPrefab, {x, y, 0}, 0);
    if (!o) return;
    if (auto* sun = o->GetComponent<Sun>()) sun->Init(kPlantSun, OwnRow(), x, y);
    else engine::LogWarning(gameObject().name + ": sun " + sunPrefab.path() + " has no Sun");
}

engine::Routine SunShine::TakeBulletIE() {
    co_await engine::Wait(timeBullet);
    engine::Vec3 at = transform().position();
    DropSun(at.x, at.y);
    // Power buff: a second sun beside the first and a little below it.
    if (damagePerShoot > damagePerShootBase) {
        float r = engine().random().Range(-kSecondSunSpread, kSecondSunSpread);
        DropSun(at.x + r, at.y - kSecondSunBelow);
    }
}


void SunShine::StateNeeds(engine::ComponentNeeds& needs) const {
    BasePlant::StateNeeds(needs);
    needs.Needs("sunPrefab", sunPrefab, {"Sun"}, "a sun");
}
