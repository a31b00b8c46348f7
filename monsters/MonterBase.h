#pragma once
#include <string>
#include <vector>

#include "data/DataMonter.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/SiblingComponent.h"
#include "engine/Routine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "monsters/MonterDeathReceiver.h"
#include "monsters/MonterState.h"

class BaseOder;

// An ordinary monster: walks its lane, stops at the first plant of its own row that its reach
// touches, strikes it at a fixed rhythm through hit objects, walks on when it is gone, and on death
// tells the battle controller two seconds later.
class MonterBase : public engine::Component, public MonterDeathReceiver {
public:
    ENGINE_COMPONENT_TYPE(MonterBase)

    // Indices into animState.
    static constexpr size_t kIdle = 0, kAttack = 1, kWalk = 2, kDeath = 3;
    // The pause before a spawned monster becomes hittable and starts walking.
    static constexpr double kStartDelay = 0.1;
    // The death pause before the controller removes the monster, whatever the death animation's length.
    static constexpr double kDeathPause = 2.0;
    static constexpr const char* kDeathSound = "Sounds/MonterDie";

    engine::CompRef<engine::SkeletonAnimation> anim;
    engine::ObjRef RayStart, RayEnd;  // a plant on the segment between them is a target
    engine::ObjRef HitPostion;        // where the hit object appears
    std::vector<std::string> animState;  // idle, attack, walk, death
    MonterState state = MonterState::None;
    engine::TemplateRef HitPrefab;
    float hitTimePecent = 0.5f;
    float timeLoad = 2;
    float timeLoadBase = 1;
    int damage = 0;
    int damageBase = 0;
    bool checkHit = false;
    double timer = 0;  // frames add up in double, so a reload ends on the frame it names
    float timeAttackAnimation = 0;
    float timeHitEffect = 0;
    DataMonter::Monter data;

    DataMonter::Monter Data() const { return data; }
    // Applies a catalogue record: speed, health, attack pause and damage.
    void Data(const DataMonter::Monter& record);
    int Damage() const { return damage; }
    void Damage(int v) { damage = v; }
    int DamageBase() const { return damageBase; }
    void DamageBase(int v) { damageBase = v; }
    float TimeLoadBase() const { return timeLoadBase; }
    void TimeLoadBase(float v) { timeLoadBase = v; }

    void SetWalk();
    void MonterDead() override;
    bool FindTarget();
    void MakeHit();
    void BackToIDLE();

    engine::Routine SetWalkIE();
    engine::Routine AttackAnimationIE();
    engine::Routine HitEffectDame();
    engine::Routine MonterDeadIE();

    void Awake() override;
    void StateNeeds(engine::ComponentNeeds& needs) const override;
    void OnEnable() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void PlayAnimation(size_t index, bool loop);
    void Walk();
    int OwnRow() const;
    void SetColliderEnabled(bool on);

    bool enabledOnce_ = false;
    engine::SiblingComponent<BaseOder> oder_;
    std::vector<engine::RaycastHit2D> hits_;  // reused by FindTarget every frame
    uint32_t plantsMask_ = 0;                 // what FindTarget casts at, looked up once
};
