#pragma once
#include "monsters/Boss.h"

// The gate boss: it walks past every plant until it is left of `timeCastSkill`, opens a teleport gate
// there once, stands 10 s and then fights as a plain melee boss.
class BossLuoiHai : public Boss {
public:
    ENGINE_COMPONENT_TYPE(BossLuoiHai)

    // How long it stands after the gate has opened.
    static constexpr float kStandAfterGate = 10;

    engine::ObjRef TelepotLocal;  // where the entrance gate opens
    engine::TemplateRef TeleportPr;
    float pecentEffect = 0;  // unused
    float timeCastSkill = 4;  // the x below which the gate is cast
    bool fullMana = true;     // the gate is still to be cast
    bool castSpell = false;   // unused
    int skill = 1;            // 1 while the gate is pending or being cast

    void SetWalk() override { StartRoutine(SetWalkIE()); }
    const char* SecondAttack() const override { return "its gate"; }
    void Update() override;
    void MakeAttack() override;
    void MakeSkill();
    engine::Routine CreateGate(float delay);
    void Fields(engine::FieldVisitor& v) override;

protected:
    void AttackEnded() override { skill = 0; }
};
