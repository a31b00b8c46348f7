#pragma once
#include "engine/Refs.h"
#include "engine/Routine.h"
#include "plants/ShooterPlant.h"

// The lane cannon at the players' end of each lane: part of the scene, not planted. It fires one ball
// at the first monster in its line of sight, then shows its spent pose and never fires again until it
// is reloaded. It stands on the layer "All", so monsters, which look for plants, pass it by.
class CannonSoul : public ShooterPlant {
public:
    ENGINE_COMPONENT_TYPE(CannonSoul)
    CannonSoul() : ShooterPlant(Traits{0.4f, 0}) {}

    engine::TemplateRef reloadEffect;
    bool reloaded = false;  // spent: set when the fire animation ends, cleared by a reload

    bool Reloaded() const { return reloaded; }
    void Reloaded(bool value) { reloaded = value; }
    // The reload skill: the cannon is ready again 0.3 s later and looks for a target 0.5 s after that.
    void ReloadCanon();
    engine::Routine ReloadCanonIE(float delay);

    void MakeSun() override;
    // Fire animation once, then the spent pose for good.
    engine::Routine ShootingIE();
    // Neither dies nor is reborn.
    void DeadthState() override {}
    void RebonState() override {}
    bool CanBeHurt() const override { return false; }

    void Fields(engine::FieldVisitor& v) override;

    static constexpr float kReloadDelay = 0.1f;
    static constexpr float kReloadEffectTime = 0.2f;
    static constexpr float kReadyAfterReload = 0.5f;
};
