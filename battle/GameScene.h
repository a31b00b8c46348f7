#pragma once
#include <array>
#include <vector>

#include "battle/GateTelepot.h"
#include "lane/BattleEvents.h"
#include "data/DataLevel.h"
#include "data/DataMonter.h"
#include "data/DataPlants.h"
#include "data/DataShop.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

class BattleHost;
class GamePanel;

// The battle core both scene flows share: prepares the board for the level, spawns the level's monsters
// on schedule, drops sun from the sky, owns the sun counter and the list of live monsters, and declares
// victory when the count of monsters reaches zero. What differs per flow (the level, the selection, the
// opening, the sun display, the result) it asks of the BattleHost on its own object. Dead monsters
// report to it through the request slots of the battle's events, which it claims for its life.
class GameScene : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(GameScene)

    // The live controller of the battle `engine` runs; null when there is none.
    static GameScene* Instance(engine::Engine& engine);

    engine::ObjRef GameCamera;
    std::vector<engine::ObjRef> CanonList;      // one cannon per lane, inactive until ShowCanon
    std::vector<engine::ObjRef> GridCell;       // every cell, each with Cell and a box collider
    std::vector<engine::ObjRef> swampPosition;  // spawn point of lanes 0..4
    std::vector<engine::ObjRef> RoadBlocking;   // four lane blockers, inactive at start
    std::vector<engine::ObjRef> plantSeleted;   // the HUD's plant card slots
    std::vector<engine::ObjRef> magicSeleted;   // the HUD's skill card slots
    engine::TemplateRef sunPrefab;
    DataPlants* dataPlants = nullptr;
    DataMonter* dataMonter = nullptr;
    DataLevel* dataLevel = nullptr;
    DataShop* dataItems = nullptr;
    std::vector<int> listPlantSelected;  // positions in dataPlants->plants
    std::vector<int> listMagicSeleted;   // positions in dataItems->itemsShop
    std::vector<engine::ObjRef> montersList;
    int sunNumber = 300;  // changed by UpSunNum, SubSun and GiveBackSun only; read through SunNumber()
    int level = 0;  // index in dataLevel->levels
    int numberRow = 5;
    int monterCount = 0;
    float maxTime = 0;
    int curMontSwamp = 0;
    float timeDelaySun = 5;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The play button of the selection: the chosen plant and skill positions.
    void StartGame(std::vector<int> plant, std::vector<int> magic);
    // The window's start key while there is no selection panel: plays with the first five plants of
    // the catalogue and no skills. False when there is nothing to start (no level, already started).
    bool StartWithFirstPlants();
    bool Started() const { return started_; }
    // There is a level to play and it has not started yet.
    bool CanStart() const { return ready_ && !started_; }
    // A dead monster or boss, two seconds after its death.
    void UpdateListMonter(engine::Object* go);
    // The gate boss: an entrance gate at `local` in the boss's row, its exit 3 units nearer the players'
    // end 0.3 s later.
    void CreateTelepotGate(engine::TemplateRef TelepotPr, engine::Transform& local, engine::Object& boss);
    // The wizard boss: `fireMagicPr` (a MonterAttack) on a random cell, in that cell's row, with `damage`.
    void CreateEffectAll(engine::TemplateRef fireMagicPr, int damage);
    // The end of the lanes: a monster got through. The host shows the defeat.
    void ReportDefeat();
    void UpSunNum(engine::Object* sunObj);
    // The sun counter, for whoever shows it.
    int SunNumber() const { return sunNumber; }
    // Whether the counter covers `price`.
    bool CanPay(int price) const { return sunNumber >= price; }
    // Pays `value` when the counter covers it; false, changing nothing, when it does not.
    bool SubSun(int value);
    // Returns a payment whose purchase could not be made.
    void GiveBackSun(int value);
    DataPlants* GetPlantData() const { return dataPlants; }
    DataShop* GetDataShop() const { return dataItems; }

    // Creates the monster of record `monterId` in `lane` at its spawn point, hands it the record and
    // starts it, as one spawn entry does. Not added to montersList. Null (and a log line) when it fails.
    engine::Object* SpawnMonter(int monterId, int lane);
    // The level being played, or null when the content did not load.
    const DataLevel::Level* CurrentLevel() const;
    // The cell at (row, column), or null.
    engine::Object* CellAt(int row, int col) const;
    // Whether record `monterId` of the monster catalogue is a boss.
    bool IsBoss(int monterId) const;
    // Where the wave bar stands when each boss of the level comes, in spawn order (1 full, 0 empty).
    std::vector<float> BossShares() const;
    // The boss banner shows this many seconds before the boss comes (at once when it waits less).
    static constexpr float kBossWarningLead = 4;

    // The steps a host's opening is made of.
    void PanCamera(const char* trigger);
    // The level's preview figures on the monsters' side, for 8 s.
    void ShowPreview();
    // One cannon per lane, in lane order.
    void RevealCannons();
    // The monsters are due: counts the level, fills the HUD's wave bar and starts the spawner.
    void BeginFight();
    // The first sky sun 5 s from now, then one every timeDelaySun.
    void StartSkySun();

    void Fields(engine::FieldVisitor& v) override;

    engine::Routine ShowCanon();
    engine::Routine SwampMonter();
    engine::Routine WarnOfBoss(float delay);
    engine::Routine MakeSun(float delay);
    engine::Routine CreateTelepotGateIE(engine::TemplateRef TelepotPr, engine::ObjRef local, engine::ObjRef boss,
                                        float delay);

private:
    void ClaimRequests();
    void LoadDefaultPlant();
    void SetLanes();
    engine::Object* MakeGate(const engine::TemplateRef& TelepotPr, engine::Vec3 at, int row, GateTelepot::GateType type);
    GamePanel* Hud();

    engine::CompRef<BattleHost> host_;
    std::array<engine::Connection, 4> claims_;  // the battle's request slots, held for this core's life

    bool ready_ = false;    // the catalogues and the level are there
    bool started_ = false;  // StartGame ran
};
