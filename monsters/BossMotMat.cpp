/*
 * Gives the common boss cycle a single attack, which ends 0.1 s before its animation would.
 */
#include "monsters/BossMotMat.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(BossMotMat)

void BossMotMat::Fields(engine::FieldVisitor& v) {
    Boss::Fields(v);
    v("countSkill", countSkill)("limitSkill", limitSkill)("timeReloadSkill", timeReloadSkill);
}

void BossMotMat::MakeAttack() {
    PlayAttack(0, -0.1f);
    StartRoutine(DelayAtk(timeAtkAnimation));
}
