/*
 * Runs a monster's life as a small state machine. SetWalk starts it after a short delay, and
 * Update then switches between walking and standing at a plant, using FindTarget in both states.
 * Each blow is two routines started together, one for the animation and one for the hit object,
 * and checkHit holds Update back until the animation has ended. Death can come at any moment, so
 * the routines that wait test for it before they change the state or the animation.
 */
#include "monsters/MonterBase.h"

#include "lane/GameLayers.h"
#include "lane/BaseOder.h"
#include "lane/BattleEvents.h"
#include "lane/Messages.h"
#include "lane/RowOrder.h"
#include "engine/ComponentNeeds.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TimeReached.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "monsters/MonterHealth.h"
#include "monsters/Movement.h"
#include "monsters/PlantReach.h"
#include "projectiles/MonterAttack.h"
#include "services/BKMusic.h"

ENGINE_REGISTER_COMPONENT(MonterBase)

void MonterBase::Fields(engine::FieldVisitor& v) {
    v("anim", anim)("RayStart", RayStart)("RayEnd", RayEnd)("HitPostion", HitPostion)("animState", animState)(
        "state", state)("HitPrefab", HitPrefab)("hitTimePecent", hitTimePecent)("timeLoad", timeLoad)(
        "timeLoadBase", timeLoadBase)("damage", damage)("damageBase", damageBase)("checkHit", checkHit)(
        "timer", timer)("timeAttackAnimation", timeAttackAnimation)("timeHitEffect", timeHitEffect)("data", data);
}

void MonterBase::Awake() {
    plantsMask_ = GameLayers::Of(engine()).plantsMask;
    engine::ComponentNeeds::LogOwnProblems(*this);
    if (anim && animState.size() > kAttack) timeAttackAnimation = anim->Duration(animState[kAttack]);
    else engine::LogWarning(gameObject().name + ": no skeleton or attack animation; attacks take one frame");
    // A 1.2 s attack with hitTimePecent 0.5 lands its blow at 0.6 s.
    timeHitEffect = timeAttackAnimation * hitTimePecent;
    if (!RayStart || !RayEnd)
        engine::LogWarning(gameObject().name + ": no RayStart/RayEnd; it will never stop at a plant");
}

void MonterBase::StateNeeds(engine::ComponentNeeds& needs) const {
    constexpr const char* kRoles[] = {"its idle", "its attack", "its walk", "its death"};
    // An entry that animState is too short to hold is passed on as an empty name instead of being
    // read past the end.
    for (size_t i = kIdle; i <= kDeath; ++i)
        needs.Animation("animState[" + std::to_string(i) + "]", i < animState.size() ? animState[i] : std::string(),
                        anim.get(), kRoles[i]);
}

void MonterBase::OnEnable() {
    // Only the first enable counts; a later one must not switch off the collider of a monster that
    // is already walking.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    // Not hittable until it starts walking.
    SetColliderEnabled(false);
}

void MonterBase::SetColliderEnabled(bool on) {
    if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

void MonterBase::Data(const DataMonter::Monter& record) {
    data = record;
    if (auto* movement = gameObject().GetComponent<Movement>()) movement->BasicSpeed(record.speedBasic);
    // MaxHealth sets the current health as well, so applying a record to a wounded monster also
    // heals it.
    if (auto* health = gameObject().GetComponent<MonterHealth>()) health->MaxHealth(record.healthBasic);
    timeLoad = timeLoadBase = record.delayAttack;
    damage = damageBase = record.damageBasic;
}

void MonterBase::PlayAnimation(size_t index, bool loop) {
    if (anim && index < animState.size()) anim->PlayAnimation(0, animState[index], loop);
}

int MonterBase::OwnRow() const {
    auto* oder = oder_.Get(gameObject());
    // Without a BaseOder the monster counts as standing in row 0.
    return oder ? oder->row : 0;
}

void MonterBase::Walk() {
    state = MonterState::Walk;
    PlayAnimation(kWalk, true);
    // IsMove(true) also sets the speed back to basicSpeed, so a speed changed in between does not
    // outlast a stop.
    if (auto* movement = gameObject().GetComponent<Movement>()) movement->IsMove(true);
}

void MonterBase::SetWalk() { StartRoutine(SetWalkIE()); }

engine::Routine MonterBase::SetWalkIE() {
    co_await engine::Wait(kStartDelay);
    // Killed before it started (a skill can strike at once): it stays dead.
    if (state == MonterState::Dead) co_return;
    SetColliderEnabled(true);
    Walk();
    // The first blow on the first plant comes without a pause.
    timer = timeLoad;
}

void MonterBase::Update() {
    // A monster that stops here goes on below in the same frame, so with timer already at timeLoad
    // it strikes at once.
    if (state == MonterState::Walk && FindTarget()) {
        state = MonterState::Idle;
        PlayAnimation(kAttack, true);
        if (auto* movement = gameObject().GetComponent<Movement>()) movement->IsMove(false);
    }
    if (state != MonterState::Idle || checkHit) return;
    timer += engine().preciseDeltaTime();
    if (!FindTarget()) {
        // Walk leaves timer as it is: after 1.5 s of a 2 s pause, the next plant is struck 0.5 s
        // after the monster reaches it.
        Walk();
    } else if (engine::Passed(timer, timeLoad)) {
        // Keeps Update out until AttackAnimationIE clears it, so a new blow cannot start during
        // the animation. The pause counts from the animation's end: a 1 s attack with timeLoad 2
        // strikes about every 3 s.
        checkHit = true;
        MakeHit();
    }
}

bool MonterBase::FindTarget() {
    if (!RayStart || !RayEnd) return false;
    return PlantInReach(engine(), RayStart->transform.position().xy(), RayEnd->transform.position().xy(), plantsMask_,
                        OwnRow(), hits_);
}

void MonterBase::MakeHit() {
    StartRoutine(AttackAnimationIE());
    StartRoutine(HitEffectDame());
}

void MonterBase::BackToIDLE() { PlayAnimation(kIdle, true); }

engine::Routine MonterBase::AttackAnimationIE() {
    PlayAnimation(kAttack, false);
    co_await engine::Wait(timeAttackAnimation);
    timer = 0;
    checkHit = false;
    // Past this point Walk would put a dead monster back into the Walk state, and either animation
    // would replace the death.
    if (state == MonterState::Dead) co_return;
    if (FindTarget()) BackToIDLE();
    else Walk();
}

engine::Routine MonterBase::HitEffectDame() {
    co_await engine::Wait(timeHitEffect);
    // Also after a death in the meantime: a blow under way still lands.
    engine::Vec3 at = HitPostion ? HitPostion->transform.position() : transform().position();
    engine::Object* hit = engine().Instantiate(HitPrefab, at);
    if (!hit) co_return;
    hit->SendMessage(Messages::kSetRowOder, OwnRow());
    // Read when the blow lands, so a change of damage during the wind-up counts.
    if (auto* attack = hit->GetComponent<MonterAttack>()) attack->damage = damage;
}

void MonterBase::MonterDead() {
    BKMusic::Play(engine(), kDeathSound);
    StartRoutine(MonterDeadIE());
}

engine::Routine MonterBase::MonterDeadIE() {
    state = MonterState::Dead;
    PlayAnimation(kDeath, false);
    if (auto* movement = gameObject().GetComponent<Movement>()) movement->Speed(0);
    // The body stays for the whole pause, and without its collider it is no longer there to be
    // hit.
    SetColliderEnabled(false);
    co_await engine::Wait(kDeathPause);
    if (!BattleEvents::Of(engine()).DeadMonsterReported(gameObject()))
        engine::LogWarning(gameObject().name + ": no battle controller to report the death to");
}
