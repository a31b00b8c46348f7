#pragma once
#include "monsters/Boss.h"

// A melee boss with a second, stronger attack: variant 1 (`bossID`) arms it after `limitSkill`
// ordinary attacks and keeps it, at every plant, until it has walked more than 2 s while armed.
class BossBoCap : public Boss {
public:
    ENGINE_COMPONENT_TYPE(BossBoCap)

    // Seconds of walking that disarm the second attack.
    static constexpr double kDisarmWalk = 2.0;
    // Ordinary attacks that arm it again after the first time.
    static constexpr int kLaterLimit = 5;

    engine::ObjRef RayEnd2;  // the end of the reach while the second attack is armed
    int skill = 0;           // 1 while the second attack is armed
    int countSkill = 0;      // ordinary attacks since the last reset
    int limitSkill = 3;
    double timeReloadSkill = 0;  // seconds walked while armed

    void SetWalk() override { StartRoutine(SetWalkIE()); }
    const char* SecondAttack() const override;
    void Start() override {}
    void Update() override;
    bool FindTarget() override;
    void MakeAttack() override;
    void ReloadSkill();
    void Fields(engine::FieldVisitor& v) override;
};
