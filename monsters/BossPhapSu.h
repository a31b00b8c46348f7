#pragma once
#include "engine/ComponentNeeds.h"
#include "monsters/Boss.h"

// The wizard: at a plant it throws a fire ball along its lane, or, whenever its mana is full, casts a
// volley of seven fire-magic strikes on random cells of the whole board. A volley empties the mana,
// which refills one point a second.
class BossPhapSu : public Boss {
public:
    ENGINE_COMPONENT_TYPE(BossPhapSu)

    // Strikes after the first in one volley, and the pause between two.
    static constexpr int kMoreStrikes = 6;
    static constexpr float kStrikeGap = 0.3f;
    static constexpr float kManaTick = 1.0f;

    engine::ObjRef RayEnd2;  // unused
    engine::TemplateRef FireBallPr;
    engine::ObjRef FireBallPoint;
    engine::TemplateRef FireMagicPr;
    float pecentEffect = 0.5f;  // fraction of the ordinary attack after which the ball leaves
    int skill = 0;              // 0 fire ball, 1 volley
    float timeReloadSkill = 0;  // unused
    bool fullMana = true;
    int countSkill = 0;
    int maxMana = 7;
    int mana = 6;

    void SetWalk() override { StartRoutine(SetWalkIE()); }
    const char* SecondAttack() const override { return "its volley"; }
    void MakeAttack() override;
    void ReloadSkill();
    void AddMana(int more);

    engine::Routine CreateFireBall(float delay);
    engine::Routine CreateFireMagic(float delay);
    engine::Routine TestAddMana(float delay);

    void Fields(engine::FieldVisitor& v) override;
    void StateNeeds(engine::ComponentNeeds& needs) const override;

protected:
    void ChooseAttack() override { skill = fullMana ? 1 : 0; }
    void AttackEnded() override {
        if (skill == 1) ReloadSkill();
    }

private:
    void GainMana(int more);
};
