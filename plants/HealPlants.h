#pragma once
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/Routine.h"
#include "projectiles/DamageTaker.h"

class BasePlant;

// A planted plant's health: damage intake, the shield, the rebirth ring, the two timed buffs and the
// death routine that ends in rebirth or in the plant's removal from its cell.
class HealPlants final : public engine::Component, public DamageTaker {
public:
    ENGINE_COMPONENT_TYPE(HealPlants)

    engine::ObjRef shell;
    engine::ObjRef ring;
    engine::TemplateRef deadEffect;
    engine::TemplateRef rebonEffect;
    engine::ObjRef powerEffect;
    engine::ObjRef speedEffect;
    int basicHealth = 100;
    int currentHealth = 100;
    int basicSeld = 100;
    int currentSeld = 100;
    bool isDead = false;
    bool hasSeld = false;
    bool hasRebon = false;
    float timeSpeed = 10;
    float timePower = 10;
    engine::RoutineHandle attackTime;
    engine::RoutineHandle speedTime;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    int BasicHealth() const { return basicHealth; }
    // Full health and full shield strength alike.
    void BasicHealth(int value);
    int CurrentHealth() const { return currentHealth; }
    void CurrentHealth(int value) { currentHealth = value; }

    void TakenDamage(int amount);
    Kind DamageKind() const override { return Kind::PlantHealth; }
    void TakeStrike(int damage) override { TakenDamage(damage); }
    void ReloadSeld();
    void RemoveSeld();
    void CreateRingRebon();
    void Death();
    void BuffPower();
    void BuffSpeed();

    engine::Routine DeathIE();
    engine::Routine BuffPowerIE(float delay);
    engine::Routine BuffSpeedIE(float delay);

    // Seconds after the death at which each step of DeathIE happens.
    static constexpr double kDeadEffectAt = 0.1;
    static constexpr double kRemoveOrRebonEffectAt = 1.1;
    static constexpr double kRebonAt = 1.2;
    static constexpr double kProtectedUntil = 2.4;

private:
    using PlantOperation = void (BasePlant::*)();
    // One buff: apply, show its picture, wait, undo, hide.
    engine::Routine BuffIE(float delay, PlantOperation buff, PlantOperation unbuff, engine::ObjRef picture);
    BasePlant* Plant() const;
    int OwnRow() const;
    // Shows or hides a picture, putting it into the plant's row first when shown.
    void ShowPicture(const engine::ObjRef& picture, bool show);
    void CreateEffect(const engine::TemplateRef& effect);

    bool healthWritten_ = false;
};
