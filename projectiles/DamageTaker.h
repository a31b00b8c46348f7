#pragma once
#include <initializer_list>

namespace engine {
class Object;
}

// The damage interface: what a damage carrier strikes. Carriers sit below the plants and monsters they
// strike, so they reach a plant's or monster's TakenDamage through this instead of through its class.
class DamageTaker {
public:
    // Which damage operation a taker stands for. One strike of a plants' carrier reaches a monster's
    // health, then its body part, then its shield (each when the object has it); the monsters' carrier
    // reaches a plant's health.
    enum class Kind { MonsterHealth, MonsterBody, MonsterShield, PlantHealth };
    static constexpr int kKindCount = 4;

    virtual ~DamageTaker() = default;
    virtual Kind DamageKind() const = 0;
    // The taker's own TakenDamage with a carrier's damage.
    virtual void TakeStrike(int damage) = 0;

    // Strikes the first taker of each of `kinds` on `object` (those it has), in the order given.
    static void Strike(const engine::Object& object, std::initializer_list<Kind> kinds, int damage);
};
