#pragma once
#include "monsters/Boss.h"

// The plain melee boss: one attack, its weapons strike what they touch.
class BossMotMat : public Boss {
public:
    ENGINE_COMPONENT_TYPE(BossMotMat)

    int countSkill = 0;  // unused
    int limitSkill = 3;  // unused
    float timeReloadSkill = 0;  // unused

    void SetWalk() override { StartRoutine(SetWalkIE()); }
    // An empty start step of its own.
    void Start() override {}
    void MakeAttack() override;
    void Fields(engine::FieldVisitor& v) override;
};
