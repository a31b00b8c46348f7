/*
 * Passes each battle happening to the subscribed observers, in the order they subscribed, before
 * returning to the caller. One process-wide list of raw pointers holds them, and each notification
 * walks it through Tell. An observer owns itself: its destructor takes it off the list.
 */
#include "battle/BattleEvents.h"

#include <algorithm>

BattleEvents::Observer::~Observer() { BattleEvents::Unsubscribe(*this); }

// Built on first use, so an observer can subscribe even during static initialisation.
std::vector<BattleEvents::Observer*>& BattleEvents::Observers() {
    static std::vector<Observer*> observers;
    return observers;
}

void BattleEvents::Subscribe(Observer& observer) {
    auto& list = Observers();
    // An observer listed twice would hear each happening twice, so a repeated Subscribe changes
    // nothing.
    if (std::find(list.begin(), list.end(), &observer) == list.end()) list.push_back(&observer);
}

void BattleEvents::Unsubscribe(Observer& observer) { std::erase(Observers(), &observer); }

namespace {
// Observers may leave (or be destroyed) while being told: walk a copy, and skip whoever left meanwhile.
template <class F>
void Tell(std::vector<BattleEvents::Observer*>& list, F f) {
    if (list.empty()) return;
    // With A, B and C listed, if A's handler destroys B, the copy still holds B's address; the
    // search in the live list skips it before it is dereferenced. An observer joining meanwhile is
    // first told of the next happening.
    auto copy = list;
    for (auto* o : copy)
        if (std::find(list.begin(), list.end(), o) != list.end()) f(*o);
}
}  // namespace

void BattleEvents::MonsterSpawned(engine::Object& m, int record, int row) {
    Tell(Observers(), [&](Observer& o) { o.OnMonsterSpawned(m, record, row); });
}
void BattleEvents::Planted(engine::Object& p, int record, int row, int col) {
    Tell(Observers(), [&](Observer& o) { o.OnPlanted(p, record, row, col); });
}
void BattleEvents::SunChanged(int sunNumber) {
    Tell(Observers(), [&](Observer& o) { o.OnSunChanged(sunNumber); });
}
void BattleEvents::PlantDied(engine::Object& p) {
    Tell(Observers(), [&](Observer& o) { o.OnPlantDied(p); });
}
void BattleEvents::PlantReborn(engine::Object& p) {
    Tell(Observers(), [&](Observer& o) { o.OnPlantReborn(p); });
}
void BattleEvents::PlantRemoved(engine::Object& p) {
    Tell(Observers(), [&](Observer& o) { o.OnPlantRemoved(p); });
}
void BattleEvents::MonsterDied(engine::Object& m) {
    Tell(Observers(), [&](Observer& o) { o.OnMonsterDied(m); });
}
void BattleEvents::MonsterRemoved(engine::Object* m, int left) {
    Tell(Observers(), [&](Observer& o) { o.OnMonsterRemoved(m, left); });
}
void BattleEvents::Victory() {
    Tell(Observers(), [](Observer& o) { o.OnVictory(); });
}
void BattleEvents::Defeat() {
    Tell(Observers(), [](Observer& o) { o.OnDefeat(); });
}
