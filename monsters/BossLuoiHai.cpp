/*
 * Adds a single gate cast to the plain boss cycle. While skill is 1 the boss ignores plants, stops
 * once its x is below timeCastSkill and casts; fullMana makes sure that this happens once.
 * MakeSkill starts CreateGate, which requests the gate and hands over to DelayAtk, whose
 * AttackEnded call sets skill to 0. From then on Update uses FindTarget and StandStep as Boss
 * does.
 */
#include "monsters/BossLuoiHai.h"

#include "lane/BattleEvents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"

ENGINE_REGISTER_COMPONENT(BossLuoiHai)

void BossLuoiHai::Fields(engine::FieldVisitor& v) {
    Boss::Fields(v);
    v("TelepotLocal", TelepotLocal)("TeleportPr", TeleportPr)("pecentEffect", pecentEffect)(
        "timeCastSkill", timeCastSkill)("fullMana", fullMana)("castSpell", castSpell)("skill", skill);
}

void BossLuoiHai::Update() {
    if (state == MonterState::Walk) {
        // With the gate pending it walks past the plants.
        if (skill == 1) {
            // With the default of 4 the boss still walks at x 4.0 and stops at 3.9; the cast then
            // starts below in the same frame.
            if (fullMana && transform().position().x < timeCastSkill) MakeIdle();
        } else if (FindTarget()) {
            MakeIdle();
        }
    }
    if (state != MonterState::Idle) return;
    if (skill == 0) {
        StandStep();
    } else if (fullMana) {
        // Cleared before the cast, so the next frames, still Idle with skill 1, do nothing until
        // the routines finish.
        fullMana = false;
        MakeSkill();
    }
}

void BossLuoiHai::MakeSkill() {
    // The gate opens 0.1 s after the animation ends: 1.1 s for one of 1 s, and 0.1 s when there is
    // none.
    float length = AttackDuration(1) + 0.1f;
    if (skelAnim && attackAnims.size() > 1) skelAnim->SetAnimation(0, attackAnims[1], false);
    BattleEvents::Of(engine()).BossAttacked(gameObject(), 1);
    StartRoutine(CreateGate(length));
}

engine::Routine BossLuoiHai::CreateGate(float delay) {
    co_await engine::Wait(delay);
    // Also when it died during the cast: the gate still opens.
    engine::Transform& local = TelepotLocal ? TelepotLocal->transform : transform();
    if (!BattleEvents::Of(engine()).GateRequested(TeleportPr, local, gameObject()))
        engine::LogWarning(gameObject().name + ": no battle controller to open the gate");
    if (state == MonterState::Dead) co_return;
    MakeIdle();
    StartRoutine(DelayAtk(kStandAfterGate));
}

void BossLuoiHai::MakeAttack() {
    PlayAttack(0, 0.1f);
    StartRoutine(DelayAtk(timeAtkAnimation));
}
