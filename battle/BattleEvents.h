#pragma once
#include <vector>

namespace engine {
class Object;
}

// What happens in a battle, told to whoever watches it (the simulator, tests). The game calls the static
// functions below at the moments written next to each; watchers derive from Observer and subscribe for
// as long as they live. With nobody subscribed a call is a loop over an empty list.
//
// Pass the root object of the plant or monster (the one carrying BasePlant / MonterBase / Boss and
// BaseOder). Call each at most once per happening, after the state it reports has been written, and
// never from a destructor or OnDestroy (the object must still be whole).
class BattleEvents {
public:
    class Observer {
    public:
        virtual ~Observer();
        virtual void OnMonsterSpawned(engine::Object& /*monster*/, int /*record*/, int /*row*/) {}
        virtual void OnPlanted(engine::Object& /*plant*/, int /*record*/, int /*row*/, int /*col*/) {}
        virtual void OnSunChanged(int /*sunNumber*/) {}
        virtual void OnPlantDied(engine::Object& /*plant*/) {}
        virtual void OnPlantReborn(engine::Object& /*plant*/) {}
        virtual void OnPlantRemoved(engine::Object& /*plant*/) {}
        virtual void OnMonsterDied(engine::Object& /*monster*/) {}
        virtual void OnMonsterRemoved(engine::Object* /*monster, null when gone*/, int /*left*/) {}
        virtual void OnVictory() {}
        virtual void OnDefeat() {}
    };

    static void Subscribe(Observer& observer);
    static void Unsubscribe(Observer& observer);

    // GameScene's spawner (and the simulator's spawn action), right after the monster or boss is placed
    // in its lane and started. `record` is its position in DataMonter.monters.
    static void MonsterSpawned(engine::Object& monster, int record, int row);
    // PlantOnCell, after the plant stands on its cell and the cell is marked. `record` is the plant's id.
    static void Planted(engine::Object& plant, int record, int row, int col);
    // GameScene.UpSunNum / SubSun, after every change of sunNumber.
    static void SunChanged(int sunNumber);
    // HealPlants.Death(), when the plant's health has reached 0 (isDead just set).
    static void PlantDied(engine::Object& plant);
    // HealPlants.DeathIE, when it sends "RebonState" (the plant acts again).
    static void PlantReborn(engine::Object& plant);
    // HealPlants.DeathIE, when a plant without a ring is removed: after its cell is freed, right before
    // the object is destroyed.
    static void PlantRemoved(engine::Object& plant);
    // MonterHealth.TakenDamage, when health reaches 0 (isDead just set), before MonterDead / Boss.MonterDead.
    static void MonsterDied(engine::Object& monster);
    // GameScene.UpdateListMonter, for each removal that counts; `left` is monterCount after it.
    static void MonsterRemoved(engine::Object* monster, int left);
    // GameScene.UpdateListMonter, when the count reaches 0 and the victory panel is shown.
    static void Victory();
    // EndGame, each time a monster reaches the end of a lane and the lose panel is shown.
    static void Defeat();

private:
    static std::vector<Observer*>& Observers();
};
