/*
 * Holds the values and reactions the plant kinds build on. Planting copies a record into base and
 * current values; the buffs rewrite only the current ones from the base, so undoing a buff is a
 * plain copy back. Messages arrive in OnMessage and go on to virtual methods. This class stores no
 * state of its own, so a kind passes its state field to EnterDeath and Reborn.
 */
#include "plants/BasePlant.h"

#include <cmath>

#include "lane/BaseOder.h"
#include "lane/Cell.h"
#include "lane/Messages.h"
#include "engine/ComponentNeeds.h"
#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "plants/HealPlants.h"

void BasePlant::Fields(engine::FieldVisitor& v) {
    v("animState", animState)("anim", anim)("sprite", sprite)("damagePerShoot", damagePerShoot)(
        "timeReload", timeReload)("start", start)("end", end)("timer", timer)("timeReloadBase", timeReloadBase)(
        "damagePerShootBase", damagePerShootBase)("cell", cell)("plantData", plantData);
}

void BasePlant::Cell(::Cell* value) { cell = value; }

void BasePlant::PlantData(const DataPlants::Plant& value) {
    plantData = value;
    if (auto* health = gameObject().GetComponent<HealPlants>()) health->BasicHealth(value.health);
    else engine::ComponentNeeds::LogOwnProblems(*this);
    // This setter and the next overwrite the current value along with the base, so a buff already
    // applied loses its effect here.
    TimeReloadBase(value.delay);
    DamagePerShootBase(value.damage);
}

double BasePlant::RoundHalfEven(double value) {
    double lower = std::floor(value);
    double rest = value - lower;
    if (rest > 0.5) return lower + 1;
    if (rest < 0.5) return lower;
    // Exactly half: 2.5 has the even lower 2 and stays there, while 3.5 has the odd lower 3 and
    // goes up to 4.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

// A base of 15 gives 22.5 and so 22; a base of 25 gives 37.5 and so 38.
void BasePlant::BuffDamageValue() { damagePerShoot = static_cast<int>(RoundHalfEven(damagePerShootBase * 1.5)); }

void BasePlant::DefaultDamageValue() { damagePerShoot = damagePerShootBase; }

// The halved reload becomes a whole number: 5 gives 2.5 and so 2, 3 gives 1.5 and also 2, and 1
// gives 0.5 and so 0.
void BasePlant::BuffSpeedValue() { timeReload = static_cast<float>(RoundHalfEven(timeReloadBase * 0.5)); }

void BasePlant::DefaultSpeedValue() { timeReload = timeReloadBase; }

void BasePlant::StateIDLE() { PlayAnim(0, true); }

void BasePlant::OnMessage(std::string_view name, int) {
    if (name == Messages::kDeadthState) DeadthState();
    else if (name == Messages::kRebonState) RebonState();
}

void BasePlant::StateNeeds(engine::ComponentNeeds& needs) const {
    if (CanBeHurt()) needs.Beside("HealPlants", "it cannot be hurt and its health is not set");
    needs.Beside("BaseOder", "it keeps no row and strikes in row 0");
}

int BasePlant::OwnRow() const {
    auto* order = order_.Get(gameObject());
    return order ? order->row : 0;
}

float BasePlant::AnimDuration(size_t index) const {
    engine::SkeletonAnimation* skeleton = anim.get();
    if (!skeleton || index >= animState.size()) {
        engine::LogWarning("BasePlant: " + gameObject().name + " has no skeleton animation " +
                           std::to_string(index));
        // With zero, ShooterPlant waits no time before its shot or its return to idle.
        return 0;
    }
    return skeleton->Duration(animState[index]);
}

void BasePlant::PlayAnim(size_t index, bool loop) {
    if (engine::SkeletonAnimation* skeleton = anim.get(); skeleton && index < animState.size())
        skeleton->SetAnimation(0, animState[index], loop);
}

void BasePlant::SetSkeletonActive(bool active) {
    if (engine::SkeletonAnimation* skeleton = anim.get()) skeleton->gameObject().SetActive(active);
}

void BasePlant::EnterDeath(State& state) {
    state = State::Death;
    SetSkeletonActive(false);
}

// Sets Active whatever the state was; a shooter's timer and check are not touched here.
void BasePlant::Reborn(State& state) {
    state = State::Active;
    SetSkeletonActive(true);
    StateIDLE();
}
