/*
 * Plays the wizard's two attacks. A fire ball is one routine that waits, spawns the ball and sets
 * it up; a volley is a chain in which each strike starts the next, with countSkill carrying the
 * place between them. The end of a volley starts a second chain that refills mana until fullMana
 * is set, and that flag, not the mana count, selects the next volley.
 */
#include "monsters/BossPhapSu.h"

#include <string>

#include "lane/BattleEvents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "monsters/Movement.h"
#include "projectiles/Bullet.h"
#include "projectiles/MonterAttack.h"

ENGINE_REGISTER_COMPONENT(BossPhapSu)

void BossPhapSu::Fields(engine::FieldVisitor& v) {
    Boss::Fields(v);
    v("RayEnd2", RayEnd2)("FireBallPr", FireBallPr)("FireBallPoint", FireBallPoint)("FireMagicPr", FireMagicPr)(
        "pecentEffect", pecentEffect)("skill", skill)("timeReloadSkill", timeReloadSkill)("fullMana", fullMana)(
        "countSkill", countSkill)("maxMana", maxMana)("mana", mana);
}

void BossPhapSu::MakeAttack() {
    if (skill == 1) {
        PlayAttack(1, -0.1f);
        StartRoutine(CreateFireMagic(0));
    } else {
        PlayAttack(0, -0.1f);
        // With pecentEffect 0.5 and a 2 s animation the ball leaves after 1 s, while DelayAtk
        // below is given the full 2 s.
        StartRoutine(CreateFireBall(timeAtkAnimation * pecentEffect));
    }
    StartRoutine(DelayAtk(timeAtkAnimation));
}

engine::Routine BossPhapSu::CreateFireBall(float delay) {
    co_await engine::Wait(delay);
    engine::Vec3 at = FireBallPoint ? FireBallPoint->transform.position() : transform().position();
    engine::Object* ball = engine().Instantiate(FireBallPr, at);
    if (!ball) co_return;
    int row = OwnRow();
    if (auto* attack = ball->GetComponent<MonterAttack>()) {
        attack->row = row;
        attack->SetRowOder(row);
    }
    if (auto* bullet = ball->GetComponent<Bullet>()) bullet->damage = damage;
    // It falls out once it drops below the wizard's own height.
    if (auto* movement = ball->GetComponent<Movement>()) movement->MinY(transform().position().y);
    engine::ComponentNeeds::CheckMade(*this, "FireBallPr", *ball);
}

engine::Routine BossPhapSu::CreateFireMagic(float delay) {
    co_await engine::Wait(delay);
    if (!BattleEvents::Of(engine()).EffectAllRequested(FireMagicPr, damage))
        engine::LogWarning(gameObject().name + ": no battle controller to cast the fire magic");
    // Left to run, countSkill goes from 0 to 6 over seven strikes; the seventh finds 6 < 6 false
    // and ends the volley, 1.8 s after the first.
    if (countSkill < kMoreStrikes) {
        countSkill += 1;
        StartRoutine(CreateFireMagic(kStrikeGap));
    } else {
        ReloadSkill();
    }
}

void BossPhapSu::ReloadSkill() {
    // AttackEnded can call this for the same volley too; the first call sets skill to 0, so the
    // second returns here and starts no second refill chain.
    if (skill != 1) return;
    mana = 0;
    fullMana = false;
    skill = 0;
    countSkill = 0;
    StartRoutine(TestAddMana(kManaTick));
}

void BossPhapSu::GainMana(int more) {
    mana += more;
    // Full means going past maxMana: from 0 with maxMana 7, the eighth point makes 8, which is cut
    // back to 7 and sets fullMana.
    if (mana > maxMana) {
        mana = maxMana;
        fullMana = true;
    }
}

engine::Routine BossPhapSu::TestAddMana(float delay) {
    co_await engine::Wait(delay);
    // Tested after the wait, so a fill through AddMana ends the chain at its next tick.
    if (fullMana) co_return;
    GainMana(1);
    StartRoutine(TestAddMana(delay));
}

void BossPhapSu::AddMana(int more) {
    if (!fullMana) GainMana(more);
}

void BossPhapSu::StateNeeds(engine::ComponentNeeds& needs) const {
    Boss::StateNeeds(needs);
    needs.Needs("FireBallPr", FireBallPr, {"MonterAttack", "Bullet", "Movement"}, "a fire ball");
    needs.Needs("FireMagicPr", FireMagicPr, {"MonterAttack"}, "the fire rain");
}
