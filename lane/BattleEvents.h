#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/RequestSlot.h"
#include "engine/Signal.h"

namespace engine {
class Engine;
class Object;
class TemplateRef;
class Transform;
}  // namespace engine

// What happens in one battle, told to whoever watches it: the battle core, the simulator, tests. Every
// engine has its own (Of), so two battles in one process never hear each other. Entities below the
// core report to it through these instead of reaching for it. Notifications are told to every
// observer: watchers derive from Observer and subscribe for as long as they live. Requests (a collected
// sun, a dead monster, a gate, a strike) go to the one claimant of their slot, the battle core; a second
// claimant is refused, so nothing is counted or removed twice. The game calls the functions below at
// the moments written next to each. With nobody subscribed a call is a loop over an empty list.
//
// Pass the root object of the plant or monster (the one carrying BasePlant / MonterBase / Boss and
// BaseOder). Call each at most once per happening, after the state it reports has been written, and
// never from a destructor or OnDestroy (the object must still be whole).
class BattleEvents {
public:
    class Observer {
    public:
        Observer() = default;
        Observer(const Observer&) = delete;
        Observer& operator=(const Observer&) = delete;
        virtual ~Observer();
        virtual void OnMonsterSpawned(engine::Object& /*monster*/, int /*record*/, int /*row*/) {}
        virtual void OnPlanted(engine::Object& /*plant*/, int /*record*/, int /*row*/, int /*col*/) {}
        virtual void OnSunChanged(int /*sunNumber*/) {}
        virtual void OnSunSpawned(engine::Object& /*sun*/, int /*type*/, int /*row*/, float /*x*/, float /*y*/) {}
        virtual void OnSunCollected(engine::Object& /*sun*/, int /*value*/) {}
        virtual void OnPlantDied(engine::Object& /*plant*/) {}
        virtual void OnPlantReborn(engine::Object& /*plant*/) {}
        virtual void OnPlantRemoved(engine::Object& /*plant*/) {}
        virtual void OnMonsterDied(engine::Object& /*monster*/) {}
        virtual void OnMonsterRemoved(engine::Object* /*monster, null when gone*/, int /*left*/) {}
        virtual void OnVictory() {}
        virtual void OnDefeat() {}
        virtual void OnCannonFired(engine::Object& /*cannon*/, int /*row*/) {}
        virtual void OnGateOpened(engine::Object& /*gate*/, int /*row*/) {}
        virtual void OnBossAttacked(engine::Object& /*boss*/, int /*attack*/) {}
        virtual void OnCannonReloaded(engine::Object& /*cannon*/, int /*row*/) {}
        virtual void OnSkillUsed(int /*skill*/, int /*left*/) {}

    private:
        friend class BattleEvents;
        // One connection per battle watched: it goes with the observer, and a battle that ends first
        // leaves it unconnected.
        std::vector<std::pair<const BattleEvents*, engine::Connection>> subscriptions_;
    };

    BattleEvents() = default;
    BattleEvents(const BattleEvents&) = delete;
    BattleEvents& operator=(const BattleEvents&) = delete;

    // The events of the battle `engine` runs.
    static BattleEvents& Of(engine::Engine& engine);

    void Subscribe(Observer& observer);
    void Unsubscribe(Observer& observer);

    // The request slots, claimed by the battle core for its life.
    engine::RequestSlot<engine::Object&> takeSun{"count a collected sun"};
    engine::RequestSlot<engine::Object&> removeDeadMonster{"remove a dead monster"};
    engine::RequestSlot<const engine::TemplateRef&, engine::Transform&, engine::Object&> openGate{
        "open a teleport gate"};
    engine::RequestSlot<const engine::TemplateRef&, int> strikeRandomCell{"strike a random cell"};

    // GameScene's spawner (and the simulator's spawn action), right after the monster or boss is placed
    // in its lane and started. `record` is its position in DataMonter.monters.
    void MonsterSpawned(engine::Object& monster, int record, int row);
    // PlantOnCell, after the plant stands on its cell and the cell is marked. `record` is the plant's id.
    void Planted(engine::Object& plant, int record, int row, int col);
    // GameScene.UpSunNum / SubSun, after every change of sunNumber.
    void SunChanged(int sunNumber);
    // Sun.Init, when a sun starts its glide: `type` 0 from the sky, 1 from a sun plant; (x, y) is where
    // it will land.
    void SunSpawned(engine::Object& sun, int type, int row, float x, float y);
    // Sun, when the pointer has collected it (it is already flying off): asks takeSun, whose claimant
    // counts it (GameScene.UpSunNum). False when there is none.
    bool SunPickedUp(engine::Object& sun);
    // GameScene.UpSunNum, after a collected sun's `value` was added to the counter.
    void SunCollected(engine::Object& sun, int value);
    // HealPlants.Death(), when the plant's health has reached 0 (isDead just set).
    void PlantDied(engine::Object& plant);
    // HealPlants.DeathIE, when it sends "RebonState" (the plant acts again).
    void PlantReborn(engine::Object& plant);
    // HealPlants.DeathIE, when a plant without a ring is removed: after its cell is freed, right before
    // the object is destroyed.
    void PlantRemoved(engine::Object& plant);
    // MonterHealth.TakenDamage, when health reaches 0 (isDead just set), before MonterDead / Boss.MonterDead.
    void MonsterDied(engine::Object& monster);
    // MonterBase.MonterDeadIE, at the end of the death pause: asks removeDeadMonster, whose claimant
    // removes the monster (GameScene.UpdateListMonter). False when there is none.
    bool DeadMonsterReported(engine::Object& monster);
    // GameScene.UpdateListMonter, for each removal that counts; `left` is monterCount after it.
    void MonsterRemoved(engine::Object* monster, int left);
    // The flow's battle host, when the player sees the victory: the current flow's as the count reaches 0
    // and the win panel opens.
    void Victory();
    // The flow's battle host, when the player sees a defeat: the current flow's each time a monster
    // reaches the end of a lane and the lose panel opens.
    void Defeat();
    // CannonSoul, when it sees a monster and starts its one shot; `row` is the cannon's lane.
    void CannonFired(engine::Object& cannon, int row);
    // BossLuoiHai.CreateGate: asks openGate, whose claimant opens a teleport pair from template `gate`
    // at `local` in the boss's row (GameScene.CreateTelepotGate). False when there is none.
    bool GateRequested(const engine::TemplateRef& gate, engine::Transform& local, engine::Object& boss);
    // GameScene.CreateTelepotGateIE, when the entrance gate stands in `row`.
    void GateOpened(engine::Object& gate, int row);
    // BossPhapSu.CreateFireMagic: asks strikeRandomCell, whose claimant casts one strike of template
    // `strike` with `damage` on a random cell (GameScene.CreateEffectAll). False when there is none.
    bool EffectAllRequested(const engine::TemplateRef& strike, int damage);
    // A boss kind, when it starts attack `attack` (its position in attackAnims): an attack or a skill.
    void BossAttacked(engine::Object& boss, int attack);
    // CannonSoul.ReloadCanonIE, when the reload is over and the cannon is ready again (reloaded cleared).
    void CannonReloaded(engine::Object& cannon, int row);
    // SkillItem, once for each release that applied skill `skill` (its id), after the items were used
    // up; `left` is the stored count after it.
    void SkillUsed(int skill, int left);

private:
    using Visit = std::function<void(Observer&)>;
    template <class F>
    void Tell(F f);

    // Every subscribed observer, in the order it subscribed; observers may outlive it.
    engine::Signal<const Visit&> told_;
};
