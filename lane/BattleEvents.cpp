#include "lane/BattleEvents.h"

#include <algorithm>

#include "engine/Engine.h"

BattleEvents::Observer::~Observer() {
    // Unsubscribing edits the list walked here: walk a copy.
    for (BattleEvents* events : std::vector<BattleEvents*>(subscriptions_)) events->Unsubscribe(*this);
}

BattleEvents::~BattleEvents() {
    for (Observer* o : observers_) std::erase(o->subscriptions_, this);
}

BattleEvents& BattleEvents::Of(engine::Engine& engine) { return engine.Context<BattleEvents>(); }

void BattleEvents::Subscribe(Observer& observer) {
    if (std::find(observers_.begin(), observers_.end(), &observer) != observers_.end()) return;
    observers_.push_back(&observer);
    observer.subscriptions_.push_back(this);
}

void BattleEvents::Unsubscribe(Observer& observer) {
    std::erase(observers_, &observer);
    std::erase(observer.subscriptions_, this);
}

// Observers may leave (or be destroyed) while being told: walk a copy, and skip whoever left meanwhile.
template <class F>
void BattleEvents::Tell(F f) {
    if (observers_.empty()) return;
    auto copy = observers_;
    for (auto* o : copy)
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) f(*o);
}

void BattleEvents::MonsterSpawned(engine::Object& m, int record, int row) {
    Tell([&](Observer& o) { o.OnMonsterSpawned(m, record, row); });
}
void BattleEvents::Planted(engine::Object& p, int record, int row, int col) {
    Tell([&](Observer& o) { o.OnPlanted(p, record, row, col); });
}
void BattleEvents::SunChanged(int sunNumber) {
    Tell([&](Observer& o) { o.OnSunChanged(sunNumber); });
}
void BattleEvents::SunSpawned(engine::Object& sun, int type, int row, float x, float y) {
    Tell([&](Observer& o) { o.OnSunSpawned(sun, type, row, x, y); });
}
bool BattleEvents::SunPickedUp(engine::Object& sun) { return takeSun.Ask(sun); }
void BattleEvents::SunCollected(engine::Object& sun, int value) {
    Tell([&](Observer& o) { o.OnSunCollected(sun, value); });
}
void BattleEvents::PlantDied(engine::Object& p) {
    Tell([&](Observer& o) { o.OnPlantDied(p); });
}
void BattleEvents::PlantReborn(engine::Object& p) {
    Tell([&](Observer& o) { o.OnPlantReborn(p); });
}
void BattleEvents::PlantRemoved(engine::Object& p) {
    Tell([&](Observer& o) { o.OnPlantRemoved(p); });
}
void BattleEvents::MonsterDied(engine::Object& m) {
    Tell([&](Observer& o) { o.OnMonsterDied(m); });
}
bool BattleEvents::DeadMonsterReported(engine::Object& m) { return removeDeadMonster.Ask(m); }
void BattleEvents::MonsterRemoved(engine::Object* m, int left) {
    Tell([&](Observer& o) { o.OnMonsterRemoved(m, left); });
}
void BattleEvents::Victory() {
    Tell([](Observer& o) { o.OnVictory(); });
}
void BattleEvents::Defeat() {
    Tell([](Observer& o) { o.OnDefeat(); });
}
void BattleEvents::CannonFired(engine::Object& c, int row) {
    Tell([&](Observer& o) { o.OnCannonFired(c, row); });
}
bool BattleEvents::GateRequested(const engine::TemplateRef& gate, engine::Transform& local, engine::Object& boss) {
    return openGate.Ask(gate, local, boss);
}
void BattleEvents::GateOpened(engine::Object& g, int row) {
    Tell([&](Observer& o) { o.OnGateOpened(g, row); });
}
bool BattleEvents::EffectAllRequested(const engine::TemplateRef& strike, int damage) {
    return strikeRandomCell.Ask(strike, damage);
}
void BattleEvents::BossAttacked(engine::Object& b, int attack) {
    Tell([&](Observer& o) { o.OnBossAttacked(b, attack); });
}

void BattleEvents::CannonReloaded(engine::Object& c, int row) {
    Tell([&](Observer& o) { o.OnCannonReloaded(c, row); });
}

void BattleEvents::SkillUsed(int skill, int left) {
    Tell([&](Observer& o) { o.OnSkillUsed(skill, left); });
}
