#pragma once
#include "engine/ComponentNeeds.h"
#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/Routine.h"
#include "plants/BasePlant.h"

// The sun maker: after a 2 s start-up it repeats a production cycle for as long as it lives, dropping
// one sun on itself each time, two while it is under the power buff.
class SunShine : public BasePlant {
public:
    ENGINE_COMPONENT_TYPE(SunShine)

    engine::TemplateRef sunPrefab;
    State state = State::None;
    engine::ObjRef effect;  // glow shown while producing
    float timeAttack = 0;
    float timeBulletPecent = 0.6f;
    float timeBullet = 0;
    bool check = false;

    static constexpr double kStartUp = 2;
    // Where the second sun of a powered production lands, from the plant.
    static constexpr float kSecondSunSpread = 0.5f;
    static constexpr float kSecondSunBelow = 0.3f;
    // The sun's type for one made by a plant.
    static constexpr int kPlantSun = 1;

    void Fields(engine::FieldVisitor& v) override;
    void StateNeeds(engine::ComponentNeeds& needs) const override;
    void Awake() override;
    void Update() override;

    void MakeSun() override;
    engine::Routine ShootingIE();
    engine::Routine TakeBulletIE();
    engine::Routine TestAnim();
    void DeadthState() override { EnterDeath(state); }
    void RebonState() override { Reborn(state); }
    State PlantState() const override { return state; }

private:
    void DropSun(float x, float y);
};
