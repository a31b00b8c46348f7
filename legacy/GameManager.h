#pragma once
#include <vector>

#include "battle/BattleHost.h"
#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/Routine.h"

// The older flow's host of the battle core in the scene "Game": it plays the level the older level list
// chose, opens the older selection dialog, runs the 22 s opening with its cooldown and hub, shows the
// sun on the hub's energy bar, lets gold coins rise from the cannons never fired before the victory
// dialog, unlocks the next level when the newest one is won, and leads to the next level, a replay,
// the level list or the menu.
class GameManager : public BattleHost {
public:
    ENGINE_COMPONENT_TYPE(GameManager)

    // The live older controller; null when there is none.
    static GameManager* instance(engine::Engine& engine);

    engine::ObjRef LevelText;  // its first child holds the text
    engine::ObjRef PlantsAndSkillTables;
    engine::ObjRef GamePause, GameVictory, GameDefead;
    engine::ObjRef ScrowInGame;
    engine::ObjRef GameHub;
    engine::ObjRef ZombiesBar;
    engine::ObjRef Cooldown;
    engine::TemplateRef GoldDropPrefab;
    int LevelUnlock = 0;
    int level = 0;
    int gold = 0;
    int totalGold = 0;
    engine::ObjRef phapSu;

    void Awake() override;
    void OnDestroy() override;

    int LevelToPlay() override;
    void OpenSelection() override;
    engine::Routine Opening() override;
    void ShowSun(int sunNumber, int change) override;
    void Victory() override;
    void Defeat() override;
    // The automatic player chooses in the selection dialog as a person would, pressing entries (a
    // locked plant does not answer; free ones make up the five) and then play.
    void Choose(std::vector<int> plants, std::vector<int> skills) override;

    // The older selection's play button.
    void StartGame(std::vector<int> plant, std::vector<int> magic);
    void PauseClick();
    void DefeadtedGame();
    void UpdateSun(engine::Object* go);
    bool SubSun(int value);
    void UpdateGold(engine::Object* go);
    void UpManaForPhaSu();
    void SaveBossPhapSu(engine::Object* go);
    void IncreateRuby();
    void ShowVictory();
    void Continue();
    void Replay();
    void Menu();
    void Next();
    void BackToLevel();
    void RevineCannonSoul() {}
    int Level() const { return level; }
    int SunNumber() const;

    engine::Routine VictoryIE();
    engine::Routine MakeGoldDrop(float delay);
    engine::Routine DefeatIE();

    void OnMessage(std::string_view name, int arg) override;
    void Fields(engine::FieldVisitor& v) override;
    void StateNeeds(engine::ComponentNeeds& needs) const override;

    // Gold a coin of UpdateGold adds.
    static constexpr int kGoldPerCoin = 10;

private:
    void ReadProfile();
    void ShowDialog(const engine::ObjRef& dialog);
    int LevelCount() const;

    bool read_ = false;
    bool chosen_ = false;
};
