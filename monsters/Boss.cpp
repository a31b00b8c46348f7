/*
 * Runs a boss through walking, standing at a plant, attacking and dying, with `state` deciding
 * which step applies. Update turns Walk into Idle when a plant is in reach; StandStep then counts
 * the standing time and starts an attack, and DelayAtk ends it and picks standing or walking
 * again. checkHit is true from PlayAttack until DelayAtk clears it and keeps a second attack from
 * starting meanwhile. The waiting routines test for Dead after their pause, because the boss may
 * have died during it.
 */
#include "monsters/Boss.h"

#include <algorithm>

#include "lane/BaseOder.h"
#include "lane/BattleEvents.h"
#include "lane/GameLayers.h"
#include "engine/ComponentNeeds.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TimeReached.h"
#include "monsters/MonterHealth.h"
#include "monsters/Movement.h"
#include "monsters/PlantReach.h"
#include "services/BKMusic.h"

ENGINE_REGISTER_COMPONENT(Boss)

namespace {
constexpr const char* kDeathSound = "Sounds/MonterDie";
}

void Boss::Fields(engine::FieldVisitor& v) {
    v("idleAnim", idleAnim)("moveAnims", moveAnims)("attackAnims", attackAnims)("deadAnim", deadAnim)(
        "skelAnim", skelAnim)("state", state)("bossID", bossID)("timeLoadAtk", timeLoadAtk)(
        "timeAtkAnimation", timeAtkAnimation)("checkHit", checkHit)("timer", timer)("data", data)("timeAtk", timeAtk)(
        "damageBasic", damageBasic)("damage", damage)("RayStart", RayStart)("RayEnd", RayEnd);
}

void Boss::Awake() {
    plantsMask_ = GameLayers::Of(engine()).plantsMask;
    if (!skelAnim) engine::LogWarning(gameObject().name + ": no skeleton; its attacks take one frame");
    if (!RayStart || !RayEnd)
        engine::LogWarning(gameObject().name + ": no RayStart/RayEnd; it will never stop at a plant");
    engine::ComponentNeeds::LogOwnProblems(*this);
}

void Boss::StateNeeds(engine::ComponentNeeds& needs) const {
    needs.Beside("MonterHealth", "it cannot be hurt").Beside("Movement", "it stands where it was made");
    // An animation missing from the list becomes an empty name, so the index is never read out of
    // range.
    auto attack = [&](size_t i) { return i < attackAnims.size() ? attackAnims[i] : std::string(); };
    needs.Animation("attackAnims[0]", attack(0), skelAnim.get(), "its attack");
    // The second animation is asked for only from kinds that say what they play it for.
    if (const char* what = SecondAttack()) needs.Animation("attackAnims[1]", attack(1), skelAnim.get(), what);
}

void Boss::Start() {
    // The spawn row stays: the controller has already put every part of the boss in its lane.
    PlayLoop(idleAnim);
    timeAtkAnimation = AttackDuration(0);
}

void Boss::Data(const DataMonter::Monter& record) {
    data = record;
    // Without them it was said on waking.
    if (auto* health = gameObject().GetComponent<MonterHealth>()) health->MaxHealth(record.healthBasic);
    if (auto* movement = gameObject().GetComponent<Movement>()) movement->BasicSpeed(record.speedBasic);
    TimeLoadAtk(record.delayAttack);
    DamageBasic(record.damageBasic);
}

int Boss::OwnRow() const {
    auto* oder = oder_.Get(gameObject());
    return oder ? oder->row : 0;
}

void Boss::PlayLoop(const std::string& name) {
    if (skelAnim && !name.empty()) skelAnim->PlayAnimation(0, name, true);
}

// Without a skeleton or an animation at this index the attack counts as 0 seconds long.
float Boss::AttackDuration(size_t index) const {
    if (!skelAnim || index >= attackAnims.size()) return 0;
    return skelAnim->Duration(attackAnims[index]);
}

void Boss::PlayAttack(size_t index, float correction) {
    checkHit = true;
    // The correction may lengthen or shorten the attack, but the wait never goes below 0: an
    // animation of 0.8 s with 0.1 gives 0.9 s, and a missing one with 0.1 gives 0.1 s.
    timeAtkAnimation = std::max(0.0f, AttackDuration(index) + correction);
    if (skelAnim && index < attackAnims.size()) skelAnim->SetAnimation(0, attackAnims[index], false);
    BattleEvents::Of(engine()).BossAttacked(gameObject(), static_cast<int>(index));
}

engine::Routine Boss::SetWalkIE() {
    co_await engine::Wait(kStartDelay);
    if (state == MonterState::Dead) co_return;
    MakeRun();
}

void Boss::MakeRun() {
    state = MonterState::Walk;
    PlayLoop(moveAnims);
    if (auto* movement = gameObject().GetComponent<Movement>()) movement->IsMove(true);
}

void Boss::MakeIdle() {
    state = MonterState::Idle;
    PlayLoop(idleAnim);
    if (auto* movement = gameObject().GetComponent<Movement>()) movement->IsMove(false);
}

bool Boss::FindTarget() { return FindTargetTo(RayEnd); }

bool Boss::FindTargetTo(const engine::ObjRef& end) {
    // With either end of the reach missing no plant is found, so the boss keeps walking.
    if (!RayStart || !end) return false;
    return PlantInReach(engine(), RayStart->transform.position().xy(), end->transform.position().xy(), plantsMask_,
                        OwnRow(), hits_);
}

void Boss::Update() {
    if (state == MonterState::Walk && FindTarget()) MakeIdle();
    // Runs in the same frame as the stop above, so that frame already counts towards the standing
    // time.
    StandStep();
}

void Boss::StandStep() {
    if (state != MonterState::Idle || checkHit) return;
    timer += engine().preciseDeltaTime();
    // The plant may have gone since the last frame, so the reach is tested again before an attack
    // can fall due.
    if (!FindTarget()) {
        MakeRun();
    } else if (engine::Passed(timer, timeLoadAtk)) {
        ChooseAttack();
        MakeAttack();
    }
}

void Boss::MakeAttack() {
    PlayAttack(0, 0);
    // PlayAttack has just set timeAtkAnimation, so it must run before this wait starts.
    StartRoutine(DelayAtk(timeAtkAnimation));
}

engine::Routine Boss::DelayAtk(float delay) {
    co_await engine::Wait(delay);
    if (state == MonterState::Dead) co_return;
    // The next standing time counts from here, after the attack, and not from the attack's start.
    timer = 0;
    checkHit = false;
    // Kinds change their own state here, before the search below decides between standing and
    // walking.
    AttackEnded();
    if (FindTarget()) MakeIdle();
    else MakeRun();
}

void Boss::MonterDead() {
    BKMusic::Play(engine(), kDeathSound);
    // Set before the routine starts, so that StandStep and the pending routines stop acting at
    // once.
    state = MonterState::Dead;
    StartRoutine(MonterDeadIE());
}

engine::Routine Boss::MonterDeadIE() {
    if (auto* movement = gameObject().GetComponent<Movement>()) movement->Speed(0);
    if (skelAnim) {
        if (!deadAnim.empty()) skelAnim->SetAnimation(0, deadAnim, false);
        // The parts below the skeleton (bodies, shields, weapons) go with the boss's life.
        for (engine::Transform* child : skelAnim->transform().children()) child->object().SetActive(false);
    }
    co_await engine::Wait(kDeathPause);
    // False means that nothing took the report, which leaves only this log line.
    if (!BattleEvents::Of(engine()).DeadMonsterReported(gameObject()))
        engine::LogWarning(gameObject().name + ": no battle controller to report the death to");
}
