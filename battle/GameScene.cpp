/*
 * Runs one battle from setup to victory. Awake takes the per-engine slot, fetches the catalogues,
 * shapes the board and has the host open the selection; StartGame fills the card slots and leaves
 * the pace to the host's Opening routine. From BeginFight on, SwampMonter works through the
 * level's list entry by entry, while UpdateListMonter lowers monterCount until the host is told of
 * the victory. The sun counter changes through a few methods that also update the host's display
 * and raise an event.
 */
#include "battle/GameScene.h"

#include <algorithm>
#include <array>

#include "battle/BattleHost.h"
#include "battle/BattleSounds.h"
#include "battle/GamePanel.h"
#include "battle/GamePlantItem.h"
#include "battle/GateTelepot.h"
#include "lane/BaseOder.h"
#include "lane/BattleEvents.h"
#include "lane/Cell.h"
#include "lane/Sun.h"
#include "data/Catalogues.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "monsters/Boss.h"
#include "monsters/MonterBase.h"
#include "projectiles/BulletAutoDestroy.h"
#include "projectiles/MonterAttack.h"
#include "services/BKMusic.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(GameScene)

namespace {

// The engine's live controller.
struct CurrentScene {
    // Null until a GameScene's Awake fills it and again after that scene's OnDestroy, so callers
    // of Instance must expect null.
    GameScene* scene = nullptr;
};

// Where a sky sun lands in each lane (world y, from..to).
constexpr std::array<std::array<float, 2>, 5> kSunBands{{{0.7f, 1.07f}, {0.0f, 0.6f}, {-0.63f, -0.06f},
                                                          {-1.52f, -0.6f}, {-1.89f, -1.52f}}};
// Sky suns land on whole x from -1 to 3.
constexpr int kSunMinX = -1, kSunMaxX = 3;
// Added by UpSunNum for each sun taken, whatever object is passed in.
constexpr int kSunValue = 50;
constexpr float kPreviewLife = 8;
// The exit of a teleport gate lies this far towards the players' end of the lane.
constexpr float kGateSkip = -3;

}  // namespace

GameScene* GameScene::Instance(engine::Engine& engine) { return engine.Context<CurrentScene>().scene; }

// The order matters: slot, host, catalogues, level, cell ids, lanes, selection. Each early return
// leaves ready_ false, so StartGame and StartWithFirstPlants refuse to run afterwards.
void GameScene::Awake() {
    GameScene*& current = engine().Context<CurrentScene>().scene;
    // A second GameScene removes its whole object and returns before claiming a request, so the
    // first one keeps both the slot and the claims.
    if (current && current != this) {
        engine().Destroy(&gameObject());
        return;
    }
    current = this;
    ClaimRequests();
    gameObject().AddComponent<BattleSounds>();

    host_ = gameObject().GetComponent<BattleHost>();
    if (!host_) {
        engine::LogError("GameScene: \"" + gameObject().name + "\" carries no battle host; no battle");
        return;
    }

    Catalogues* catalogues = Catalogues::Shared(engine());
    if (!catalogues) {
        engine::LogError("GameScene: the content's catalogues did not load; no battle");
        return;
    }
    dataPlants = &catalogues->plants;
    dataMonter = &catalogues->monters;
    dataLevel = &catalogues->levels;
    dataItems = &catalogues->shop;

    sunNumber = 300;
    level = host_->LevelToPlay();
    // The index counts from 0 but the log from 1: index 7 in a list of 5 logs "no level 8" and
    // falls back to index 0. In an empty list 0 is out of range too, which is why ready_ is set
    // from the list's size.
    if (level < 0 || level >= static_cast<int>(dataLevel->levels.size())) {
        engine::LogWarning("GameScene: there is no level " + std::to_string(level + 1) + "; playing level 1");
        level = 0;
    }
    ready_ = !dataLevel->levels.empty();
    if (!ready_) return;

    // A cell's id is its index in GridCell, so reordering that list renumbers the cells. Empty
    // entries still use up their number.
    for (size_t i = 0; i < GridCell.size(); ++i)
        if (GridCell[i])
            if (auto* cell = GridCell[i]->GetComponent<Cell>()) cell->id = static_cast<int>(i);

    // SetLanes dereferences CurrentLevel() without a test, so it may run only after ready_ has
    // been found true.
    SetLanes();
    host_->OpenSelection();
}

// One row leaves only lane 2 open, three rows leave lanes 1 to 3, and any other number leaves both
// lists empty and every lane open. The same choice is made in SwampMonter, and the two must agree,
// or monsters would be sent down closed lanes.
void GameScene::SetLanes() {
    numberRow = CurrentLevel()->NumberRow;
    std::vector<int> blockers, closedRows;
    if (numberRow == 1) {
        blockers = {0, 1, 2, 3};
        closedRows = {0, 1, 3, 4};
    } else if (numberRow == 3) {
        blockers = {0, 3};
        closedRows = {0, 4};
    }
    // These are indices into RoadBlocking, not lane numbers: with three rows, blocker 3 goes with
    // closed lane 4.
    for (int b : blockers)
        if (b < static_cast<int>(RoadBlocking.size()) && RoadBlocking[b]) RoadBlocking[b]->SetActive(true);
    for (auto& ref : GridCell) {
        Cell* cell = ref ? ref->GetComponent<Cell>() : nullptr;
        if (!cell || std::find(closedRows.begin(), closedRows.end(), cell->row) == closedRows.end()) continue;
        // Only the collider is switched off. The cell stays in GridCell, so its id and CellAt keep
        // working for a closed lane.
        if (auto* box = ref->GetComponent<engine::Collider2D>()) box->SetEnabled(false);
    }
}

void GameScene::Start() {
    if (BattleHost* host = host_.get()) host->FirstFrame(started_);
}

// Only the holder of the slot clears it and disconnects; a duplicate turned away in Awake made no
// claims.
void GameScene::OnDestroy() {
    GameScene*& current = engine().Context<CurrentScene>().scene;
    if (current != this) return;
    current = nullptr;
    for (engine::Connection& claim : claims_) claim.Disconnect();
}

// The lambdas capture this, so each connection is kept in claims_ and cut in OnDestroy; a request
// raised later would otherwise call into a dead object. A further claim needs a larger array in
// the header.
void GameScene::ClaimRequests() {
    BattleEvents& events = BattleEvents::Of(engine());
    events.takeSun.Claim([this](engine::Object& sun) { UpSunNum(&sun); }, claims_[0]);
    events.removeDeadMonster.Claim([this](engine::Object& monster) { UpdateListMonter(&monster); }, claims_[1]);
    events.openGate.Claim([this](const engine::TemplateRef& gate, engine::Transform& local,
                                 engine::Object& boss) { CreateTelepotGate(gate, local, boss); },
                          claims_[2]);
    events.strikeRandomCell.Claim([this](const engine::TemplateRef& strike, int damage) { CreateEffectAll(strike, damage); },
                                  claims_[3]);
}

const DataLevel::Level* GameScene::CurrentLevel() const {
    if (!dataLevel || level < 0 || level >= static_cast<int>(dataLevel->levels.size())) return nullptr;
    return &dataLevel->levels[static_cast<size_t>(level)];
}

GamePanel* GameScene::Hud() { return UIManager::GetPanel<GamePanel>(engine()); }

// Entry i of plant fills card slot i: {4, 2} puts plants[4] in slot 0 and plants[2] in slot 1, and
// hides the remaining slots. A slot whose position is out of range, or which has no GamePlantItem,
// is hidden as well.
void GameScene::StartGame(std::vector<int> plant, std::vector<int> magic) {
    if (!ready_) {
        engine::LogWarning("StartGame: no level to play");
        return;
    }
    // A second play would run a second opening and a second spawner over the same list.
    if (started_) {
        engine::LogWarning("StartGame: the battle has already started");
        return;
    }
    started_ = true;
    // An open panel's slot lists replace the ones held here; without a panel the present lists are
    // used.
    if (GamePanel* hud = Hud()) {
        plantSeleted = hud->plantSeleted;
        magicSeleted = hud->magicSeleted;
    }
    listPlantSelected = std::move(plant);
    listMagicSeleted = std::move(magic);
    engine::Log("加载选择的植物数量:" + std::to_string(plantSeleted.size()));
    for (size_t i = 0; i < plantSeleted.size(); ++i) {
        engine::Object* slot = plantSeleted[i].get();
        if (!slot) continue;
        bool chosen = i < listPlantSelected.size();
        if (chosen) {
            int p = listPlantSelected[i];
            auto* item = slot->GetComponent<GamePlantItem>();
            if (p < 0 || p >= static_cast<int>(dataPlants->plants.size()) || !item) {
                engine::LogWarning("StartGame: no plant at position " + std::to_string(p));
                chosen = false;
            } else {
                item->PlantData(dataPlants->plants[static_cast<size_t>(p)]);
            }
        }
        slot->SetActive(chosen);
    }
    // The opening runs as a routine of the host, which calls back into the step methods below when
    // each is due.
    if (BattleHost* host = host_.get()) host->StartRoutine(host->Opening());
}

bool GameScene::StartWithFirstPlants() {
    if (!ready_ || started_) return false;
    std::vector<int> plants;
    // Stops at the smaller of the slot count and the catalogue's size, so a catalogue of three
    // plants gives {0, 1, 2}.
    for (int i = 0; i < GamePanel::kPlantSlots && i < static_cast<int>(dataPlants->plants.size()); ++i) plants.push_back(i);
    StartGame(plants, {});
    return true;
}

void GameScene::PanCamera(const char* trigger) {
    if (auto* anim = GameCamera ? GameCamera->GetComponent<engine::Animator>() : nullptr) anim->SetTrigger(trigger);
}

void GameScene::ShowPreview() { LoadDefaultPlant(); }

void GameScene::RevealCannons() { StartRoutine(ShowCanon()); }

// Meant to run once per battle, with a valid level: maxTime is added to rather than reset, and
// each call starts its own spawner.
void GameScene::BeginFight() {
    // The list starts afresh, but a monster already walking the board (one a scenario placed) stays in it:
    // dropped, it would walk and fight on where neither the state dump nor the automatic player sees it.
    std::erase_if(montersList, [](const engine::ObjRef& r) { return !r || r->IsDestroyed(); });
    const DataLevel::Level& lv = *CurrentLevel();
    monterCount = lv.MonsterCount();
    // The waits run one after another, so their sum is the time until the last spawn: 5, 8 and 7
    // give 20.
    for (const auto& entry : lv.listSwamp) maxTime += entry.lastTime;
    if (GamePanel* hud = Hud()) {
        hud->SetMaxTime(maxTime);
        hud->MarkBosses(BossShares());
    }
    StartRoutine(SwampMonter());
}

void GameScene::StartSkySun() { StartRoutine(MakeSun(5)); }

void GameScene::LoadDefaultPlant() {
    // Only the first and last spawn points are used, as the vertical limits of the crowd, so the
    // ones between may be empty.
    if (swampPosition.size() < 5 || !swampPosition[0] || !swampPosition[4]) return;
    engine::Vec3 top = swampPosition[0]->transform.position();
    float y4 = swampPosition[4]->transform.position().y;
    for (const auto& figure : CurrentLevel()->defaultMonter) {
        // Drawn in the order the engine's random gives, so the same seed shows the same crowd.
        float x = engine().random().Range(top.x - 0.1f, top.x + 0.1f);
        float y = engine().random().Range(y4, top.y);
        // Depth follows height: a figure at y 1 gets z -2 and one at y -1 gets z -4, so lower
        // figures have the smaller z.
        engine::Object* o = engine().Instantiate(figure, {x, y, y - 3});
        if (o) engine().Destroy(o, kPreviewLife);
    }
}

// Entry i appears about 0.5 + 0.2 * i seconds after the start, the fifth at 1.3 s. The index is
// also the row given to the cannon, so CanonList must be in lane order. An empty entry still takes
// its 0.2 s.
engine::Routine GameScene::ShowCanon() {
    co_await engine::Wait(0.5);
    for (size_t i = 0; i < CanonList.size(); ++i) {
        if (engine::Object* canon = CanonList[i].get()) {
            canon->SetActive(true);
            BaseOder::FindChildSetRow(canon->transform, static_cast<int>(i));
        }
        co_await engine::Wait(0.2);
    }
}

engine::Object* GameScene::SpawnMonter(int monterId, int lane) {
    if (!dataMonter || monterId < 0 || monterId >= static_cast<int>(dataMonter->monters.size())) {
        engine::LogWarning("spawn: no monster at position " + std::to_string(monterId));
        return nullptr;
    }
    const DataMonter::Monter& record = dataMonter->monters[static_cast<size_t>(monterId)];
    engine::Vec3 at;
    if (lane >= 0 && lane < static_cast<int>(swampPosition.size()) && swampPosition[lane])
        at = swampPosition[lane]->transform.position();
    engine::Object* m = engine().Instantiate(record.prefab, at);
    if (!m) return nullptr;
    // The row is set before Data and SetWalk, so it is in place when the monster starts to walk.
    BaseOder::FindChildSetRow(m->transform, lane);
    m->transform.SetPosition(at);
    // The record's type decides which component is looked for. A prefab without it is logged, yet
    // still announced and returned, so the caller treats it as spawned.
    if (record.type == DataMonter::Type::Monter) {
        if (auto* mb = m->GetComponent<MonterBase>()) {
            mb->Data(record);
            mb->SetWalk();
        } else {
            engine::LogWarning("spawn: \"" + record.prefab.path() + "\" carries no MonterBase");
        }
    } else if (auto* boss = m->GetComponent<Boss>()) {
        boss->Data(record);
        boss->SetWalk();
    } else {
        engine::LogWarning("spawn: \"" + record.prefab.path() + "\" carries no boss kind");
    }
    BattleEvents::Of(engine()).MonsterSpawned(*m, monterId, lane);
    return m;
}

// Handles one entry and then starts itself again, with curMontSwamp as the only loop state. The
// wait comes before the spawn, so lastTime is the gap ahead of an entry's own monster: waits of 5
// and 8 bring monsters at about 5 s and 13 s. An index past the list ends the chain.
engine::Routine GameScene::SwampMonter() {
    const DataLevel::Level& lv = *CurrentLevel();
    if (curMontSwamp >= static_cast<int>(lv.listSwamp.size())) {
        engine::Log("No more monster");
        co_return;
    }
    // Copied into the routine's frame, so the values used after the wait are those read before it.
    DataLevel::Swamp entry = lv.listSwamp[static_cast<size_t>(curMontSwamp)];
    // Runs beside this routine's own wait. With a lead of 4, a boss due in 10 s is announced after
    // 6 s, and one due in 3 s at once.
    if (IsBoss(entry.monterId)) StartRoutine(WarnOfBoss(std::max(0.0f, entry.lastTime - kBossWarningLead)));
    co_await engine::Wait(entry.lastTime);

    // Matches the lanes SetLanes leaves open.
    int lane = numberRow == 1 ? 2 : numberRow == 3 ? engine().random().Range(1, 3) : engine().random().Range(0, 4);
    engine::Object* m = SpawnMonter(entry.monterId, lane);
    // Must advance before the next SwampMonter starts, since that one reads it to find its entry.
    // The log below subtracts 1 for the same reason.
    curMontSwamp += 1;
    if (m) montersList.emplace_back(m);
    StartRoutine(SwampMonter());
    // An entry that never stands on the board counts down at once, or the level could never be won.
    if (!m) {
        engine::LogWarning("SwampMonter: entry " + std::to_string(curMontSwamp - 1) + " (monster " +
                           std::to_string(entry.monterId) + ") could not be spawned; counted down");
        UpdateListMonter(nullptr);
    }
    // The index already points at the next entry here, so the last entry's wait is not reported to
    // the HUD.
    if (curMontSwamp < static_cast<int>(lv.listSwamp.size()))
        if (GamePanel* hud = Hud()) hud->updateTime(entry.lastTime);
}

bool GameScene::IsBoss(int monterId) const {
    return dataMonter && monterId >= 0 && monterId < static_cast<int>(dataMonter->monters.size()) &&
           dataMonter->monters[static_cast<size_t>(monterId)].type == DataMonter::Type::Boss;
}

std::vector<float> GameScene::BossShares() const {
    std::vector<float> shares;
    const DataLevel::Level* lv = CurrentLevel();
    if (!lv) return shares;
    // The bar falls by each entry's wait as it spawns: a boss comes when the waits up to its own are spent.
    float total = lv->TotalSpawnTime(), spent = 0;
    for (const DataLevel::Swamp& s : lv->listSwamp) {
        spent += s.lastTime;
        // Waits of 10, 20 and 10 with the boss second give 1 - 30 / 40 = 0.25. A total of 0 would
        // divide by zero and yields 0 instead, and max removes a tiny negative left by rounding.
        if (IsBoss(s.monterId)) shares.push_back(total > 0 ? std::max(0.0f, 1 - spent / total) : 0);
    }
    return shares;
}

engine::Routine GameScene::WarnOfBoss(float delay) {
    co_await engine::Wait(delay);
    // The panel is looked up after the wait, so one that opened or closed meanwhile is handled.
    if (GamePanel* hud = Hud()) hud->BossWarning();
}

// The count decides the victory, not the list: monterCount starts at the level's total, so an
// empty board between two spawns wins nothing. A null go stands for an entry that could not be
// spawned; it is counted down without destroying anything.
void GameScene::UpdateListMonter(engine::Object* go) {
    // Before BeginFight sets the count and after it has run out, a call does nothing, so victory
    // is not declared twice.
    if (monterCount <= 0) return;
    std::erase_if(montersList, [go](const engine::ObjRef& r) { return !r || r.get() == go; });
    if (go) engine().Destroy(go);
    monterCount -= 1;
    // Listeners must accept a null go, and otherwise get one on which Destroy has already been
    // called.
    BattleEvents::Of(engine()).MonsterRemoved(go, monterCount);
    if (monterCount <= 0) {
        monterCount = 0;
        engine::Log("游戏胜利");
        if (BattleHost* host = host_.get()) host->Victory();
    }
}

// Makes one sun and schedules the next, so a changed timeDelaySun applies from the following wait.
// The chain goes on even when no sun could be created.
engine::Routine GameScene::MakeSun(float delay) {
    co_await engine::Wait(delay);
    int lane = engine().random().Range(0, 4);
    int x = engine().random().Range(kSunMinX, kSunMaxX);
    float y = engine().random().Range(kSunBands[lane][0], kSunBands[lane][1]);
    // Created 5 units above the landing height that Init receives: a y of 0.3 means a start at
    // 5.3.
    if (engine::Object* o = engine().Instantiate(sunPrefab, {static_cast<float>(x), y + 5, -8})) {
        if (auto* sun = o->GetComponent<Sun>()) sun->Init(0, lane, static_cast<float>(x), y);
        else engine::LogWarning("MakeSun: \"" + sunPrefab.path() + "\" carries no Sun");
    }
    StartRoutine(MakeSun(timeDelaySun));
}

void GameScene::ReportDefeat() {
    if (BattleHost* host = host_.get()) host->Defeat();
}

void GameScene::CreateTelepotGate(engine::TemplateRef TelepotPr, engine::Transform& local, engine::Object& boss) {
    // The routine runs on after this call returns, so it gets refs it can test again after its
    // wait instead of the plain references.
    StartRoutine(CreateTelepotGateIE(std::move(TelepotPr), engine::ObjRef(&local.object()), engine::ObjRef(&boss), 0.3f));
}

engine::Object* GameScene::MakeGate(const engine::TemplateRef& TelepotPr, engine::Vec3 at, int row,
                                   GateTelepot::GateType type) {
    engine::Object* gate = engine().Instantiate(TelepotPr, at);
    if (!gate) return nullptr;
    // GateTelepot compares a monster's row with the one stored here, so a gate without this
    // component moves nobody.
    if (auto* life = gate->GetComponent<BulletAutoDestroy>()) {
        life->row = row;
        life->SetRowOder(row);
    }
    if (auto* g = gate->GetComponent<GateTelepot>()) g->type = type;
    return gate;
}

engine::Routine GameScene::CreateTelepotGateIE(engine::TemplateRef TelepotPr, engine::ObjRef local, engine::ObjRef boss,
                                               float delay) {
    // The boss (and the point it casts from) may be gone by the time the exit is due.
    if (!local) co_return;
    auto* order = boss ? boss->GetComponent<BaseOder>() : nullptr;
    // Read once before the wait, so both gates share a row even if the boss is gone when the exit
    // is due. Without a boss or its BaseOder the row is 0.
    int row = order ? order->row : 0;
    engine::ObjRef entrance(MakeGate(TelepotPr, local->transform.position(), row, GateTelepot::GateType::In));
    if (entrance) {
        // The opener is set before the collider is switched on, so the gate can recognise its boss
        // from the first contact.
        if (auto* g = entrance->GetComponent<GateTelepot>()) g->opener = boss;
        if (auto* c = entrance->GetComponent<engine::Collider2D>()) c->SetEnabled(true);
        BattleEvents::Of(engine()).GateOpened(*entrance.get(), row);
    }
    co_await engine::Wait(delay);
    if (!local) co_return;
    // The position is read afresh after the wait, so a caster now at x 4 puts the exit at x 1.
    engine::Vec3 at = local->transform.position() + engine::Vec3(kGateSkip, 0, 0);
    engine::Object* exit = MakeGate(TelepotPr, at, row, GateTelepot::GateType::Out);
    // Until gateOut is set the entrance ignores contacts, so it moves nobody during the delay. The
    // entrance is tested again because it may have gone in the meantime.
    if (entrance && exit)
        if (auto* g = entrance->GetComponent<GateTelepot>()) g->gateOut = exit;
}

void GameScene::CreateEffectAll(engine::TemplateRef fireMagicPr, int damage) {
    if (GridCell.empty()) return;
    // Range counts both ends, hence the last index as its upper bound. An empty entry means no
    // strike; there is no second draw.
    int pick = engine().random().Range(0, static_cast<int>(GridCell.size()) - 1);
    engine::Object* cellObj = GridCell[static_cast<size_t>(pick)].get();
    if (!cellObj) return;
    auto* cell = cellObj->GetComponent<Cell>();
    int row = cell ? cell->row : 0;
    engine::Object* fire = engine().Instantiate(fireMagicPr, cellObj->transform.position());
    if (!fire) return;
    auto* attack = fire->GetComponent<MonterAttack>();
    if (!attack) {
        engine::LogWarning("CreateEffectAll: \"" + fireMagicPr.path() + "\" carries no MonterAttack");
        return;
    }
    attack->row = row;
    attack->SetRowOder(row);
    attack->damage = damage;
}

// Counts the sun but does not remove it; a null or already destroyed one adds nothing. SunChanged
// goes out before SunCollected, so the new total is known when the pickup is announced.
void GameScene::UpSunNum(engine::Object* sunObj) {
    if (!sunObj || sunObj->IsDestroyed()) return;
    sunNumber += kSunValue;
    if (BattleHost* host = host_.get()) host->ShowSun(sunNumber, kSunValue);
    BKMusic::Play(engine(), "Sounds/MonkSpawn");
    BattleEvents::Of(engine()).SunChanged(sunNumber);
    BattleEvents::Of(engine()).SunCollected(*sunObj, kSunValue);
}

// An exact match is enough: 50 sun pays a price of 50 and leaves 0. The host gets the change as a
// negative number.
bool GameScene::SubSun(int value) {
    if (sunNumber < value) return false;
    sunNumber -= value;
    if (BattleHost* host = host_.get()) host->ShowSun(sunNumber, -value);
    BattleEvents::Of(engine()).SunChanged(sunNumber);
    return true;
}

// Raises SunChanged but not SunCollected, so a refund does not pass for a pickup, which HintHand
// would take as its second step.
void GameScene::GiveBackSun(int value) {
    sunNumber += value;
    if (BattleHost* host = host_.get()) host->ShowSun(sunNumber, value);
    BattleEvents::Of(engine()).SunChanged(sunNumber);
}

// Compares each Cell's own row and colum instead of computing an index, so the order of GridCell
// does not matter. The first match wins.
engine::Object* GameScene::CellAt(int row, int col) const {
    for (const auto& ref : GridCell)
        if (ref)
            if (auto* cell = ref->GetComponent<Cell>(); cell && cell->row == row && cell->colum == col) return ref.get();
    return nullptr;
}

// The host and the catalogue pointers are not visited; Awake looks them up for each battle.
void GameScene::Fields(engine::FieldVisitor& v) {
    v("GameCamera", GameCamera)("CanonList", CanonList)("GridCell", GridCell)("swampPosition", swampPosition)(
        "RoadBlocking", RoadBlocking)("plantSeleted", plantSeleted)("magicSeleted", magicSeleted)("sunPrefab", sunPrefab)(
        "listPlantSelected", listPlantSelected)("listMagicSeleted", listMagicSeleted)("montersList", montersList)(
        "sunNumber", sunNumber)("level", level)("numberRow", numberRow)("monterCount", monterCount)("maxTime", maxTime)(
        "curMontSwamp", curMontSwamp)("timeDelaySun", timeDelaySun);
}
