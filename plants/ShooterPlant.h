#pragma once
#include "engine/ComponentNeeds.h"
#include "engine/Math.h"
#include "engine/Refs.h"
#include "engine/Routine.h"
#include "plants/BasePlant.h"

// The cycle every shooter kind follows: wait out the start-up, then whenever the reload time has
// passed and a monster is in the line of sight, play the attack animation once and release the
// kind's volley at a fixed fraction of it. Kinds differ in their line test, fraction, start-up
// wait and volley.
class ShooterPlant : public BasePlant {
public:
    // The fields each frame's step reads come first.
    State state = State::None;
    bool check = false;
    float timeAttack = 0;
    float timeBullet = 0;
    engine::TemplateRef BulletPrefab;
    engine::TemplateRef softMuzzle;

    void Fields(engine::FieldVisitor& v) override;
    void StateNeeds(engine::ComponentNeeds& needs) const override;
    void Awake() override;
    void Update() override;

    // The line-of-sight test; the first-hit rule unless the kind says otherwise.
    virtual bool FindZombie();
    void MakeSun() override;
    // Waits timeBullet, then releases the volley; a single shot unless the kind says otherwise.
    virtual engine::Routine MakeBullet();
    engine::Routine ShootingIE();
    engine::Routine TestAnim();
    void DeadthState() override { EnterDeath(state); }
    void RebonState() override { Reborn(state); }
    State PlantState() const override { return state; }

    float VolleyFraction() const { return traits_.volleyFraction; }
    double StartupWait() const { return traits_.startupWait; }

protected:
    struct Traits {
        float volleyFraction;
        double startupWait;  // seconds; 0 lasts one frame
        bool hasMuzzle = true;
    };
    explicit ShooterPlant(Traits traits) : traits_(traits) {}

    // The first collider on the line from start to end on the layer "Zombies", or null; it counts as
    // a target only when tagged "Zombies".
    engine::Object* FirstOnLine() const;
    static bool IsZombie(const engine::Object& o);
    // Creates a template at a place without rotation and hands it the plant's row ("SetRowOder").
    engine::Object* SpawnInRow(const engine::TemplateRef& ref, engine::Vec3 position);
    // A projectile from `ref`, the template of `field`, carrying damagePerShoot.
    engine::Object* MakeProjectile(const char* field, const engine::TemplateRef& ref, engine::Vec3 position);
    // Muzzle effect at `muzzleAt`, then a projectile at `shotAt`.
    engine::Object* Shot(engine::Vec3 muzzleAt, engine::Vec3 shotAt);
    engine::Vec3 StartPosition() const;
    // The monsters' layer, which the line tests cast at; looked up once, when the plant wakes.
    uint32_t zombiesMask_ = 0;

private:
    Traits traits_;
};
