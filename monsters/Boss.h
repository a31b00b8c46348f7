#pragma once
#include <string>
#include <vector>

#include "data/DataMonter.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/Routine.h"
#include "engine/SiblingComponent.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "monsters/MonterDeathReceiver.h"
#include "monsters/MonterState.h"

class BaseOder;

// The common ground of the boss kinds: the catalogue record, the walk-stand-attack cycle and the
// death. A boss stands `timeLoadAtk` at a plant before each attack; its blows land through the
// Weapon parts its attack animation swings. The kinds add their attacks and skills.
class Boss : public engine::Component, public MonterDeathReceiver {
public:
    ENGINE_COMPONENT_TYPE(Boss)

    // The pause before a spawned boss starts walking.
    static constexpr double kStartDelay = 0.1;
    // The death pause before the controller removes the boss.
    static constexpr double kDeathPause = 2.0;

    std::string idleAnim;
    std::string moveAnims;
    std::vector<std::string> attackAnims;  // 0 the ordinary attack, 1 the skill
    std::string deadAnim;
    engine::CompRef<engine::SkeletonAnimation> skelAnim;
    MonterState state = MonterState::None;
    int bossID = 0;
    float timeLoadAtk = 1.5f;
    float timeAtkAnimation = 0;
    bool checkHit = false;
    double timer = 0;  // frames add up in double, so a wait ends on the frame it names
    DataMonter::Monter data;
    float timeAtk = 0;
    int damageBasic = 0;
    int damage = 0;
    // The reach: a plant of the boss's row on the segment between them is a target.
    engine::ObjRef RayStart, RayEnd;

    DataMonter::Monter Data() const { return data; }
    // Applies a catalogue record: health, speed, attack pause and damage.
    void Data(const DataMonter::Monter& record);
    float TimeLoadAtk() const { return timeLoadAtk; }
    void TimeLoadAtk(float v) { timeLoadAtk = timeAtk = v; }
    float TimeAtk() const { return timeAtk; }
    int DamageBasic() const { return damageBasic; }
    void DamageBasic(int v) { damageBasic = damage = v; }
    int Damage() const { return damage; }

    // Starts walking; empty here, every kind starts its own.
    virtual void SetWalk() {}
    void MonterDead() override;
    virtual bool FindTarget();
    void MakeIdle();
    void MakeRun();
    virtual void MakeAttack();

    engine::Routine SetWalkIE();
    engine::Routine DelayAtk(float delay);
    engine::Routine MonterDeadIE();

    // What the kind plays attackAnims[1] for ("its volley"), or null when it never does: a template
    // that names no second attack is then a fault, said on waking and by the content check.
    virtual const char* SecondAttack() const { return nullptr; }

    void Awake() override;
    void StateNeeds(engine::ComponentNeeds& needs) const override;
    // Idle animation and the length of the ordinary attack; the kinds without a start step of their own.
    void Start() override;
    // The plain cycle: stop at a target, stand, attack.
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    int OwnRow() const;
    // Plays attackAnims[index] once as the attack in progress, lasting its duration plus `correction`.
    void PlayAttack(size_t index, float correction);
    // The duration of attackAnims[index], 0 when there is none.
    float AttackDuration(size_t index) const;
    // The line cast from RayStart to `end`.
    bool FindTargetTo(const engine::ObjRef& end);
    // While standing and not attacking: count the time, walk on when the plant is gone, attack when due.
    void StandStep();
    // Called when the standing time is up, right before MakeAttack.
    virtual void ChooseAttack() {}
    // Called at the end of DelayAtk on a living boss, before it stands or walks on.
    virtual void AttackEnded() {}

private:
    void PlayLoop(const std::string& name);
    engine::SiblingComponent<BaseOder> oder_;
    std::vector<engine::RaycastHit2D> hits_;
    uint32_t plantsMask_ = 0;
};
