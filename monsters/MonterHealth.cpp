#include "monsters/MonterHealth.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "lane/BattleEvents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "monsters/MonterDeathReceiver.h"

ENGINE_REGISTER_COMPONENT(MonterHealth)

void MonterHealth::Fields(engine::FieldVisitor& v) {
    v("maxHealth", maxHealth)("currentHealth", currentHealth)("isDead", isDead);
}

namespace {
// Truncation towards zero; a value that is not a number or does not fit an int is clamped rather
// than converted, which would be undefined.
int64_t Truncate(float damage) {
    if (std::isnan(damage)) return 0;
    if (damage >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (damage <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int64_t>(damage);
}
}  // namespace

void MonterHealth::TakenDamage(float damage) {
    if (isDead) return;
    int64_t left = static_cast<int64_t>(currentHealth) - Truncate(damage);
    currentHealth = static_cast<int>(std::min<int64_t>(left, INT_MAX));
    if (currentHealth > 0) return;
    currentHealth = 0;
    isDead = true;
    BattleEvents::Of(engine()).MonsterDied(gameObject());
    // Every component that owns a death (the boss kinds, the monster) starts its own.
    std::vector<MonterDeathReceiver*> receivers;
    for (auto& c : gameObject().components())
        if (auto* r = engine::ComponentKind::Cast<MonterDeathReceiver>(c.get())) receivers.push_back(r);
    for (auto* r : receivers) r->MonterDead();
}
