#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataPlants.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/SiblingComponent.h"

class BaseOder;
class Cell;
namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

// What every plant kind shares: current and base combat values, the two buffs that change them, the
// record it was planted from and the cell it stands on. Kinds answer "DeadthState" and "RebonState".
class BasePlant : public engine::Component {
public:
    enum class State : int32_t { None = 0, Active = 1, Shooting = 2, Death = 3 };

    std::vector<std::string> animState;  // 0 idle, 1 attack (or produce)
    engine::CompRef<engine::SkeletonAnimation> anim;
    engine::CompRef<engine::SpriteRenderer> sprite;
    engine::ObjRef start;
    engine::ObjRef end;
    engine::CompRef<::Cell> cell;
    DataPlants::Plant plantData;
    int damagePerShoot = 20;
    float timeReloadBase = 0;
    int damagePerShootBase = 0;
    // Read in every frame by the kinds that shoot: last, next to their own fields.
    float timeReload = 1;
    double timer = 0;  // frames add up in double, so a reload ends on the frame it names

    void Fields(engine::FieldVisitor& v) override;
    // A placed plant is hurt through its HealPlants and keeps its row in its BaseOder.
    void StateNeeds(engine::ComponentNeeds& needs) const override;
    // Whether monsters can hurt it; a kind that is never hurt needs no HealPlants.
    virtual bool CanBeHurt() const { return true; }

    ::Cell* Cell() const { return cell.get(); }
    void Cell(::Cell* value);
    DataPlants::Plant PlantData() const { return plantData; }
    // Copies the record, then health (through HealPlants), reload time and damage, in that order.
    void PlantData(const DataPlants::Plant& value);
    int DamagePerShoot() const { return damagePerShoot; }
    void DamagePerShoot(int value) { damagePerShoot = value; }
    int DamagePerShootBase() const { return damagePerShootBase; }
    void DamagePerShootBase(int value) { damagePerShootBase = damagePerShoot = value; }
    float TimeReload() const { return timeReload; }
    void TimeReload(float value) { timeReload = value; }
    float TimeReloadBase() const { return timeReloadBase; }
    void TimeReloadBase(float value) { timeReloadBase = timeReload = value; }

    // The buffs always start from the base values, so casting one again never stacks.
    void BuffDamageValue();
    void DefaultDamageValue();
    void BuffSpeedValue();
    void DefaultSpeedValue();

    // Idle animation, looping.
    virtual void StateIDLE();
    virtual void DeadthState() {}
    virtual void RebonState() {}
    // The plant's action: fire, or produce.
    virtual void MakeSun() {}
    // The kind's own state, for whoever reports on the plant.
    virtual State PlantState() const { return State::None; }

    void OnMessage(std::string_view name, int arg) override;

    // Nearest integer, halves to the even neighbour (1.5 -> 2, 2.5 -> 2, 0.5 -> 0).
    static double RoundHalfEven(double value);

protected:
    // The row of the plant's own BaseOder; 0 when it has none.
    int OwnRow() const;
    // Duration of animState[index] in the skeleton data; 0 (and a log line) when it cannot be known.
    float AnimDuration(size_t index) const;
    void PlayAnim(size_t index, bool loop);
    void SetSkeletonActive(bool active);
    // What every kind does on "DeadthState" and "RebonState", given its own state field.
    void EnterDeath(State& state);
    void Reborn(State& state);

private:
    engine::SiblingComponent<BaseOder> order_;
};

ENGINE_ENUM_NAMES(BasePlant::State, "None", "Active", "Shooting", "Death");
