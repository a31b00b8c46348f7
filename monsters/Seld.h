#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "projectiles/DamageTaker.h"
#include "projectiles/MonterPart.h"

// A shield in front of a monster. It takes the blows aimed at its own collider, shows its wear in a
// skeleton slot, shows nothing once used up, and the next blow after that switches its object off.
class Seld final : public engine::Component, public MonterPart, public DamageTaker {
public:
    ENGINE_COMPONENT_TYPE(Seld)

    // Shown while the shield is whole.
    static constexpr const char* kWholeAttachment = "zombie_0014_Layer-5";
    // A press on the shield knocks this much off.
    static constexpr int kPressDamage = 10;

    float pecentSeld = 1;
    std::string seldSlot;
    std::vector<std::string> seldCraftAttackment;  // four pictures, least to most worn
    engine::CompRef<engine::SkeletonAnimation> skeletonAnimation;
    int maxValue = 200;
    int value = 200;
    bool isDestroy = false;
    bool updated = false;

    void TakenDamage(int damage);
    Kind DamageKind() const override { return Kind::MonsterShield; }
    void TakeStrike(int damage) override { TakenDamage(damage); }
    float PecentSeld() const { return pecentSeld; }
    void PecentSeld(float v) {
        pecentSeld = v;
        updated = true;
    }
    void UpdateSeld();

    void Update() override;
    void OnMouseDown() override;
    void Fields(engine::FieldVisitor& v) override;
};
