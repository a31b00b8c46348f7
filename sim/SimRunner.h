#pragma once
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/PlayerPointer.h"
#include "lane/BattleEvents.h"
#include "sim/Scenario.h"

class GameScene;
namespace engine {
class Engine;
class Object;
class Prefs;
}  // namespace engine

// Plays one scenario headless at its fixed frame time and writes one JSON object per line: "t" (unscaled
// seconds, 4 decimals), "ev" and the event's fields. The same scenario gives the same bytes.
class SimRunner : BattleEvents::Observer {
public:
    // `defaultContent` serves scenarios that name no "content".
    SimRunner(const Scenario& scenario, std::ostream& out, std::filesystem::path defaultContent = {});

    // Runs to the scenario's end. Throws ScenarioError, before anything is written, when the scenario
    // does not fit its content (a record position, a column, the level, the scene).
    void Run();
    ~SimRunner() override;

    // The same run a frame at a time, for a caller that steps the engine itself (the window): Begin
    // builds the engine, loads the scene and writes the first lines (throwing ScenarioError as Run
    // does); before each frame BeforeFrame performs the actions that are due and says whether the run
    // goes on; after each step of the scenario's dt, AfterFrame; Finish writes the last line.
    engine::Engine& Begin();
    // Begin on an engine the caller built and serves (a window's own session): its stored settings,
    // language and channel service stay the caller's, their writes told; the run's clock stands in
    // for the engine's until Finish.
    engine::Engine& Attach(engine::Engine& engine);
    bool BeforeFrame();
    void AfterFrame();
    void Finish();
    // The time of the frame about to be stepped: the scenario's "dt", or its recorded frame's.
    double FrameDt() const;

    static constexpr double kDefaultEnd = 900;

private:
    void Emit(const char* ev, nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    void Flush();
    // The run ends now: nothing more is told, and the last line carries this time.
    void End(const char* reason);
    void CheckAgainstContent(engine::Engine& engine);
    // The catalogues, the scene and the level: ScenarioError when the content lacks one.
    void CheckScenario(engine::Engine& engine);
    void Watch(engine::Prefs& store);
    void Start(engine::Engine& engine);
    void Feed(engine::Engine& engine, const SimInput& in);
    // Why the run ends before the next frame (its time, the limit, its last recorded frame, a quit);
    // null when it goes on.
    const char* EndDue() const;
    void Perform(engine::Engine& engine, const SimAction& a);
    // Lets go of the card a "plant" or "skill" action carried to its target a frame before.
    void Release(engine::Engine& engine);
    // A "skill" action: presses the skill card and carries it to its target (or refuses at once).
    void CarrySkill(engine::Engine& engine, GameScene& scene, const SimAction& a);
    void Refuse(const SimAction& a, const std::string& why);
    void Dump(engine::Engine& engine);
    // The menus' events: panels, scenes, sounds, the channel service's requests.
    void ListenToMenus(engine::Engine& engine);
    // A "timeScale" line when the time scale differs from the last one told.
    void TellTimeScale();
    engine::Object* PlantAt(engine::Engine& engine, int row, int col) const;
    static engine::Object* Live(engine::Engine& engine, uint64_t serial);

    void OnMonsterSpawned(engine::Object& monster, int record, int row) override;
    void OnPlanted(engine::Object& plant, int record, int row, int col) override;
    void OnSunChanged(int sunNumber) override;
    void OnSunSpawned(engine::Object& sun, int type, int row, float x, float y) override;
    void OnSunCollected(engine::Object& sun, int value) override;
    void OnPlantDied(engine::Object& plant) override;
    void OnPlantReborn(engine::Object& plant) override;
    void OnPlantRemoved(engine::Object& plant) override;
    void OnMonsterDied(engine::Object& monster) override;
    void OnMonsterRemoved(engine::Object* monster, int left) override;
    void OnVictory() override;
    void OnDefeat() override;
    void OnCannonFired(engine::Object& cannon, int row) override;
    void OnCannonReloaded(engine::Object& cannon, int row) override;
    void OnSkillUsed(int skill, int left) override;
    void OnGateOpened(engine::Object& gate, int row) override;
    void OnBossAttacked(engine::Object& boss, int attack) override;
    void PlantEvent(const char* ev, engine::Object& plant);

    const Scenario& scenario_;
    std::ostream& out_;
    std::filesystem::path defaultContent_;
    std::string buffer_;
    bool holding_ = true;  // output waits until the scenario has been checked against its content
    engine::Engine* engine_ = nullptr;
    bool ended_ = false;
    std::string endReason_;
    double endedAt_ = -1;  // unscaled time at the end; -1 before

    struct PlantInfo {
        int record, row, col;
    };
    std::map<uint64_t, PlantInfo> plants_;  // by object serial
    std::map<uint64_t, int> monsters_;      // record position by object serial
    std::map<uint64_t, int> sunKinds_;      // Sun.Init's type by object serial

    std::unique_ptr<PlayerPointer> pointer_;
    // A "plant" or "skill" action between its press and its release: the card hangs over its target for
    // one frame, so that the drag figure's trigger finds it, as under a hand.
    struct Carried {
        const SimAction* action = nullptr;
        engine::Vec2 at;
        bool affordable = false;
        int planted = 0;
        std::string skillRefusal;  // why a skill card would make no figure ("" when it would)
        int skillsUsed = 0;
    };
    Carried carried_;
    int plantedCount_ = 0;
    int skillsUsedCount_ = 0;
    // Last, so that the engine goes before anything it might still report to.
    struct World;
    std::unique_ptr<World> world_;
};

// The `lanehold sim` command: 0 when the run ends, 2 (and one line on `err`) for a bad scenario.
int RunScenarioFile(const std::string& file, const std::filesystem::path& defaultContent, std::ostream& out,
                    std::ostream& err);
