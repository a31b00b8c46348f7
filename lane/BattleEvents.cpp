/*
 * Carries battle happenings from the code that reports them to the code that reacts. A
 * notification is wrapped by Tell into one visit, which told_ runs on the subscribed observers; a
 * request goes to its slot's Ask, and the caller gets the bool back. Each connection is stored in
 * the observer, paired with the address of its battle, so Subscribe and Unsubscribe both edit the
 * observer's list.
 */
#include "lane/BattleEvents.h"

#include <utility>

#include "engine/Engine.h"

BattleEvents::Observer::~Observer() = default;

BattleEvents& BattleEvents::Of(engine::Engine& engine) { return engine.Context<BattleEvents>(); }

void BattleEvents::Subscribe(Observer& observer) {
    auto& subscriptions = observer.subscriptions_;
    // A battle that has ended took its end of the connection with it.
    std::erase_if(subscriptions, [](const auto& s) { return !s.second.connected(); });
    // A second Subscribe to the same battle changes nothing; another connection would deliver each
    // event twice. The purge above has to come first: a new battle can occupy the address of an
    // ended one, and the stale entry would then match `this` and block the new connection.
    for (const auto& s : subscriptions)
        if (s.first == this) return;
    // The lambda holds a reference to the observer. That works because the connection lives inside
    // the same observer, which can be neither copied nor moved.
    subscriptions.emplace_back(this, told_.Connect([&observer](const Visit& visit) { visit(observer); }));
}

void BattleEvents::Unsubscribe(Observer& observer) {
    // Erasing the entry destroys its connection. Entries for other battles stay, and an observer
    // that is not subscribed here is left unchanged.
    std::erase_if(observer.subscriptions_, [this](const auto& s) { return s.first == this; });
}

// The signal walks the observers as they were when the telling began and skips whoever left meanwhile.
template <class F>
void BattleEvents::Tell(F f) {
    // The callers' lambdas capture their arguments by reference, so the visit has to run before
    // Tell returns and must not be stored for later.
    told_.Emit(Visit(std::move(f)));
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
