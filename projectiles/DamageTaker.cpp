#include "projectiles/DamageTaker.h"

#include "engine/Object.h"

DamageTaker* DamageTaker::Find(const engine::Object& object, Kind kind) {
    for (const auto& c : object.components())
        if (auto* taker = dynamic_cast<DamageTaker*>(c.get()); taker && taker->DamageKind() == kind) return taker;
    return nullptr;
}
