/*
 * Adds a second attack to the common boss cycle. The value of skill picks both the attack
 * animation and the end of the reach, so arming changes where the boss stops as well as how it
 * strikes.
 */
#include "monsters/BossBoCap.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/TimeReached.h"

ENGINE_REGISTER_COMPONENT(BossBoCap)

namespace {
// Only this variant ever arms the second attack.
constexpr int kArmingVariant = 1;
}  // namespace

void BossBoCap::Fields(engine::FieldVisitor& v) {
    Boss::Fields(v);
    v("RayEnd2", RayEnd2)("skill", skill)("countSkill", countSkill)("limitSkill", limitSkill)(
        "timeReloadSkill", timeReloadSkill);
}

const char* BossBoCap::SecondAttack() const { return bossID == kArmingVariant ? "its second attack" : nullptr; }

void BossBoCap::Update() {
    if (state == MonterState::Walk && skill == 1) {
        // Walking time adds up over separate walks: 1.5 s to one plant and a little over 0.5 s
        // towards the next disarm the attack.
        timeReloadSkill += engine().preciseDeltaTime();
        if (engine::Passed(timeReloadSkill, kDisarmWalk)) {
            timeReloadSkill = 0;
            if (bossID == kArmingVariant) {
                skill = 0;
                countSkill = 0;
                limitSkill = kLaterLimit;
            }
        }
    }
    Boss::Update();
}

bool BossBoCap::FindTarget() { return FindTargetTo(skill == 1 ? RayEnd2 : RayEnd); }

void BossBoCap::MakeAttack() {
    PlayAttack(static_cast<size_t>(skill), -0.1f);
    StartRoutine(DelayAtk(timeAtkAnimation));
    // With limitSkill at 3, the third ordinary attack sets skill to 1 and the fourth plays
    // attackAnims[1].
    if (bossID == kArmingVariant && skill == 0) {
        countSkill += 1;
        // The attack just started stays the ordinary one; the next is the second attack.
        if (countSkill >= limitSkill) skill = 1;
    }
}

void BossBoCap::ReloadSkill() {
    if (bossID != kArmingVariant || skill != 1) return;
    skill = 0;
    countSkill = 0;
    limitSkill = kLaterLimit;
}
