/*
 * Sorts an object's damage takers by kind in one pass over its components, then strikes them in
 * the order the caller lists the kinds, whatever order the components sit in.
 */
#include "projectiles/DamageTaker.h"

#include <array>

#include "engine/ComponentKind.h"
#include "engine/Object.h"

void DamageTaker::Strike(const engine::Object& object, std::initializer_list<Kind> kinds, int damage) {
    // One look at the components for all kinds.
    std::array<DamageTaker*, kKindCount> first{};
    for (const auto& c : object.components())
        if (auto* taker = engine::ComponentKind::Cast<DamageTaker>(c.get())) {
            auto index = static_cast<size_t>(taker->DamageKind());
            // The bound keeps a kind past kKindCount from writing outside the array.
            if (index < first.size() && !first[index]) first[index] = taker;
        }
    for (Kind kind : kinds)
        if (DamageTaker* taker = first[static_cast<size_t>(kind)]) taker->TakeStrike(damage);
}
