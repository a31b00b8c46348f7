/*
 * Drives one battle of the older flow around the GameScene core: the stored profile gives the
 * level, the selection dialog passes its choice to StartGame, and timed routines run the opening
 * and both endings. The live manager is kept in the engine's context, where the result dialogs
 * find it to hand back the player's choice. Pause, victory and defeat stop the game clock, and
 * Continue, Replay, Menu and Next start it again. Progress passes between scenes through the
 * prefs, so Next stores the level before it reloads "Game".
 */
#include "legacy/GameManager.h"

#include <algorithm>
#include <string>

#include "battle/GamePanel.h"
#include "battle/GameScene.h"
#include "battle/ZombiesBar.h"
#include "engine/Animator.h"
#include "engine/ComponentNeeds.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lane/BaseOder.h"
#include "lane/BattleEvents.h"
#include "legacy/Defeated.h"
#include "legacy/GoldDrop.h"
#include "legacy/HubManager.h"
#include "legacy/Pause.h"
#include "legacy/PlantAndSkill.h"
#include "legacy/Victory.h"
#include "monsters/BossPhapSu.h"
#include "panelkit/LanguageState.h"
#include "panelkit/UIManager.h"
#include "plants/CannonSoul.h"
#include "profile/StoredKeys.h"

ENGINE_REGISTER_COMPONENT(GameManager)

namespace {

// One slot in the engine's context; Awake fills it and OnDestroy empties it.
struct CurrentManager {
    GameManager* manager = nullptr;
};

constexpr float kCoinGap = 0.2f;
constexpr float kVictoryCoins = 1;
constexpr float kVictoryDialog = 6;
constexpr float kDefeatDelay = 1;

// Without prefs the fallback is the answer, so callers need no check of their own.
int ReadInt(engine::Engine& engine, const StoredKey& key, int fallback) {
    return engine.prefs ? engine.prefs->GetInt(key.Key(), fallback) : fallback;
}

// Null for an empty reference as well as for an object without the component, so one test covers
// both.
template <class T>
T* On(const engine::ObjRef& o) {
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

GameManager* GameManager::instance(engine::Engine& engine) { return engine.Context<CurrentManager>().manager; }

void GameManager::Fields(engine::FieldVisitor& v) {
    v("LevelText", LevelText)("PlantsAndSkillTables", PlantsAndSkillTables)("GamePause", GamePause)(
        "GameVictory", GameVictory)("GameDefead", GameDefead)("ScrowInGame", ScrowInGame)("GameHub", GameHub)(
        "ZombiesBar", ZombiesBar)("Cooldown", Cooldown)("GoldDropPrefab", GoldDropPrefab)("LevelUnlock",
                                                                                            LevelUnlock)(
        "level", level)("gold", gold)("totalGold", totalGold)("phapSu", phapSu);
}

void GameManager::StateNeeds(engine::ComponentNeeds& needs) const {
    needs.Needs("GoldDropPrefab", GoldDropPrefab, {"GoldDrop"}, "the coin that rises from an unfired cannon");
    needs.Beside("GameScene", "there is no battle for it to host");
}

// The first manager to wake keeps the slot. A later one destroys its own object and returns before
// reading the profile. `current` is a reference, so assigning it writes the slot itself.
void GameManager::Awake() {
    GameManager*& current = engine().Context<CurrentManager>().manager;
    if (current && current != this) {
        engine().Destroy(&gameObject());
        return;
    }
    current = this;
    ReadProfile();
}

// A rejected duplicate also comes through here; the comparison keeps it from clearing the live
// manager's slot.
void GameManager::OnDestroy() {
    GameManager*& current = engine().Context<CurrentManager>().manager;
    if (current == this) current = nullptr;
}

// The core may ask for the level before this host has woken.
void GameManager::ReadProfile() {
    // Reads once only: a second pass would put back the stored level over the one OpenSelection
    // took from the core, and reset the gold gathered so far.
    if (read_) return;
    read_ = true;
    level = ReadInt(engine(), StoredKeys::kSelectedLevel, 0);
    LevelUnlock = ReadInt(engine(), StoredKeys::kUnlockLevel, 0);
    totalGold = ReadInt(engine(), StoredKeys::kPlayerGold, 0);
    gold = 0;
}

int GameManager::LevelToPlay() {
    ReadProfile();
    return level;
}

// Without a core or its level data the count is 0, and Next then takes any level for the last one.
int GameManager::LevelCount() const {
    GameScene* core = Core();
    return core && core->dataLevel ? static_cast<int>(core->dataLevel->levels.size()) : 0;
}

int GameManager::SunNumber() const {
    GameScene* core = Core();
    return core ? core->SunNumber() : 0;
}

void GameManager::OpenSelection() {
    // The core's level replaces the stored one, so the level text, the unlock and Next all go by
    // the level in play.
    if (GameScene* core = Core()) level = core->level;
    if (PlantsAndSkillTables) PlantsAndSkillTables->SetActive(true);
}

void GameManager::StartGame(std::vector<int> plant, std::vector<int> magic) {
    GameScene* core = Core();
    if (!core) return;
    if (DataPlants* plants = core->GetPlantData()) {
        engine::Log("植物数据: DataPlants");
        engine::Log("植物数量: " + std::to_string(plants->plants.size()));
        if (!plants->plants.empty())
            engine::Log("第一个植物: " + std::to_string(plants->plants.front().id) + " " + plants->plants.front().name);
    }
    core->StartGame(std::move(plant), std::move(magic));
}

namespace {

// `id` is an index into the entries. False when it is out of range, the entry is empty or has no
// button, or the button refuses the click.
bool PressEntry(const std::vector<engine::ObjRef>& entries, int id) {
    if (id < 0 || id >= static_cast<int>(entries.size()) || !entries[static_cast<size_t>(id)]) return false;
    auto* button = entries[static_cast<size_t>(id)]->GetComponent<engine::Button>();
    return button && button->Click();
}

}  // namespace

// Answers once per manager; `chosen_` is set before the dialog is looked up, so a call without a
// dialog also uses up the one try.
void GameManager::Choose(std::vector<int> plants, std::vector<int> skills) {
    if (chosen_) return;
    chosen_ = true;
    auto* dialog = On<PlantAndSkill>(PlantsAndSkillTables);
    if (!dialog) {
        engine::LogWarning("GameManager: no selection dialog to choose in");
        return;
    }
    // The wished plants come first, then the rest from 0 upwards, passing over ids already
    // selected. With wishes 2 and 7 and 7 locked, 2 is taken and 0, 1, 3 and 4 fill up if they are
    // free. `maxSeleted` is read again before each press because the dialog itself counts what it
    // accepted.
    for (int id : plants)
        if (dialog->maxSeleted < PlantAndSkill::kPlants) PressEntry(dialog->plants, id);
    for (int id = 0; id < static_cast<int>(dialog->plants.size()) && dialog->maxSeleted < PlantAndSkill::kPlants; ++id)
        if (std::find(dialog->listSeleted.begin(), dialog->listSeleted.end(), id) == dialog->listSeleted.end())
            PressEntry(dialog->plants, id);
    for (int id : skills) PressEntry(dialog->items, id);
    auto* play = dialog->PlayButton ? dialog->PlayButton->GetComponent<engine::Button>() : nullptr;
    if (!play || !dialog->PlayButton->activeInHierarchy() || !play->Click()) engine::LogWarning("GameManager: the level offers fewer than five plants; no battle");
}

// Steps fall at 2 s (pan left, preview), 5 s (pan right), 7 s (cooldown), 14 s (cannons), 16 s
// (hub), 17 s (HUD and level text) and 22 s (fight, wave bar, sky sun). Changing one wait shifts
// every later step.
engine::Routine GameManager::Opening() {
    GameScene* core = Core();
    if (!core) co_return;
    co_await engine::Wait(2);
    core->PanCamera("left");
    core->ShowPreview();
    co_await engine::Wait(3);
    core->PanCamera("right");
    co_await engine::Wait(2);
    if (auto* cooldown = On<engine::Animator>(Cooldown)) cooldown->SetTrigger("show");
    co_await engine::Wait(7);
    core->RevealCannons();
    co_await engine::Wait(2);
    if (auto* hub = On<engine::Animator>(GameHub)) hub->SetBool("show", true);
    if (auto* hub = On<HubManager>(GameHub)) hub->UpdateEnegyBar(core->SunNumber());
    co_await engine::Wait(1);
    engine::Log("初始化游戏UI内容");
    if (GamePanel* hud = UIManager::ShowPanel<GamePanel>(engine())) {
        hud->InitSkill(core->listMagicSeleted);
        // One wave bar for both flows: the HUD's.
        ZombiesBar = engine::ObjRef(&hud->WaveBar().gameObject());
        // The hub shows this flow's sun, level and pause button.
        if (hud->pauseBtn) hud->pauseBtn->gameObject().SetActive(false);
        if (hud->levelText) hud->levelText->gameObject().SetActive(false);
        if (hud->enegyText)
            if (engine::Transform* box = hud->enegyText->gameObject().transform.parent()) box->object().SetActive(false);
    }
    // `level` counts from 0, so level 0 is shown as "Level 1".
    if (LevelText) {
        LevelText->SetActive(true);
        auto& children = LevelText->transform.children();
        if (!children.empty())
            if (auto* text = children.front()->object().GetComponentInChildren<engine::Text>(true))
                text->text = PickText(engine(), "关卡 ", "Level ") + std::to_string(level + 1);
    }
    co_await engine::Wait(5);
    engine::Log("初始化游戏内容");
    core->BeginFight();
    // The leading :: picks the class, since inside this class the plain name means the member
    // reference. That member points at the HUD's bar if the panel opened above.
    if (auto* bar = On<::ZombiesBar>(ZombiesBar)) bar->Init(core->maxTime);
    engine::Log("开始游戏音乐");
    core->StartSkySun();
}

// A change of 0 counts as a gain; only a negative one takes the hub's SubEnegy path.
void GameManager::ShowSun(int sunNumber, int change) {
    auto* hub = On<HubManager>(GameHub);
    if (!hub) return;
    if (change >= 0) hub->UpdateEnegyBar(sunNumber);
    else hub->SubEnegy(sunNumber);
}

void GameManager::UpdateSun(engine::Object* go) {
    if (GameScene* core = Core()) core->UpSunNum(go);
}

// False without a core, so nothing counts as paid when there is no battle.
bool GameManager::SubSun(int value) {
    GameScene* core = Core();
    return core && core->SubSun(value);
}

// Counts in memory only; the sum reaches the player's eyes when a result dialog gets it through
// Init.
void GameManager::UpdateGold(engine::Object*) { gold += kGoldPerCoin; }

void GameManager::Victory() { StartRoutine(VictoryIE()); }

// The coins run in a routine of their own and are not awaited: the first is due after 1 s, while
// the dialog opens after 6 s however many cannons there are.
engine::Routine GameManager::VictoryIE() {
    StartRoutine(MakeGoldDrop(kVictoryCoins));
    co_await engine::Wait(kVictoryDialog);
    ShowVictory();
}

engine::Routine GameManager::MakeGoldDrop(float delay) {
    co_await engine::Wait(delay);
    GameScene* core = Core();
    if (!core) co_return;
    // A copy, because the loop waits between coins and the core's list could change meanwhile.
    std::vector<engine::ObjRef> cannons = core->CanonList;
    for (const engine::ObjRef& cannon : cannons) {
        auto* soul = On<CannonSoul>(cannon);
        // Cannons without a CannonSoul, or whose soul is marked `reloaded`, give no coin and cost
        // no wait. Three that qualify drop theirs at about 1.0, 1.2 and 1.4 s.
        if (!soul || soul->reloaded) continue;
        engine::Object* coin = engine().Instantiate(GoldDropPrefab);
        auto* drop = coin ? coin->GetComponent<GoldDrop>() : nullptr;
        // A prefab without GoldDrop would fail for each cannon alike, so the stray object is
        // removed and the whole routine ends after one warning.
        if (!drop) {
            engine::LogWarning("GameManager: \"" + GoldDropPrefab.path() + "\" makes no GoldDrop");
            if (coin) engine().Destroy(coin);
            co_return;
        }
        auto* order = cannon->GetComponent<BaseOder>();
        engine::Vec3 at = cannon->transform.position();
        // Type 1 makes the coin fall a single unit onto the cannon; a cannon without BaseOder
        // counts as row 0.
        drop->Init(1, order ? order->row : 0, at.x, at.y);
        co_await engine::Wait(kCoinGap);
    }
}

void GameManager::ShowDialog(const engine::ObjRef& dialog) {
    if (!dialog) return;
    dialog->SetActive(true);
    if (auto* animator = dialog->GetComponent<engine::Animator>()) animator->SetBool("show", true);
}

void GameManager::ShowVictory() {
    int levels = LevelCount();
    // Only a win on the newest unlocked level opens another. With `LevelUnlock` 3 and `level` 2, 4
    // is stored, or 3 if there are just three levels. Replaying level 1 then leaves the key alone.
    if (LevelUnlock == level + 1 && engine().prefs)
        StoredKeys::kUnlockLevel.WriteInt(*engine().prefs, std::min(LevelUnlock + 1, levels));
    engine().timeScale = 0;
    ShowDialog(GameVictory);
    // Init gets the battle's gold and the total read at the start, and the dialog does the adding
    // up. The :: is needed because the method Victory hides the class name here.
    if (auto* dialog = On<::Victory>(GameVictory)) dialog->Init(gold, totalGold);
    BattleEvents::Of(engine()).Victory();
}

void GameManager::Defeat() { DefeadtedGame(); }

void GameManager::DefeadtedGame() { StartRoutine(DefeatIE()); }

// The clock stops only after the delay, as the delay itself runs on game time; listeners hear of
// the defeat once the dialog is filled.
engine::Routine GameManager::DefeatIE() {
    co_await engine::Wait(kDefeatDelay);
    engine().timeScale = 0;
    ShowDialog(GameDefead);
    if (auto* dialog = On<Defeated>(GameDefead)) dialog->Init(gold, totalGold);
    BattleEvents::Of(engine()).Defeat();
}

// Stops the clock at once, with no delay; Init is given zeros, as no gold is settled by a pause.
void GameManager::PauseClick() {
    engine().timeScale = 0;
    ShowDialog(GamePause);
    if (auto* dialog = On<Pause>(GamePause)) dialog->Init(0, 0);
}

void GameManager::Continue() { engine().timeScale = 1; }

// The clock belongs to the engine rather than the scene, so it is restarted before loading;
// otherwise the new battle's opening would stand still.
void GameManager::Replay() {
    engine().timeScale = 1;
    engine().LoadScene("Game");
}

void GameManager::Menu() {
    engine().timeScale = 1;
    engine().LoadScene("Menu");
}

// With 10 levels, winning index 8 stores 9 and reloads "Game", whose new manager reads it in
// ReadProfile. Index 9 is the last, so the level list opens and the stored level stays.
void GameManager::Next() {
    engine().timeScale = 1;
    if (level + 1 >= LevelCount()) {
        engine().LoadScene("Level");
        return;
    }
    if (engine().prefs) StoredKeys::kSelectedLevel.WriteInt(*engine().prefs, level + 1);
    engine().LoadScene("Game");
}

void GameManager::BackToLevel() { engine().LoadScene("Menu"); }

// The first boss given is kept; later calls change nothing while that reference holds.
void GameManager::SaveBossPhapSu(engine::Object* go) {
    if (!phapSu && go) phapSu = engine::ObjRef(go);
}

void GameManager::UpManaForPhaSu() {
    if (auto* wizard = On<BossPhapSu>(phapSu)) wizard->AddMana(1);
}

// Changes the stored gold only, not `totalGold`. With none stored it counts from 1000, so 1100 is
// written.
void GameManager::IncreateRuby() {
    if (!engine().prefs) return;
    StoredKeys::kPlayerGold.WriteInt(*engine().prefs, ReadInt(engine(), StoredKeys::kPlayerGold, 1000) + 100);
}

void GameManager::OnMessage(std::string_view name, int) {
    if (name == "PauseClick") PauseClick();
    else if (name == "BackToLevel") BackToLevel();
}
