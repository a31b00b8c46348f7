/*
 * Checks how the battle core divides its work with its host: the core asks for a level, the
 * selection and an opening, and hands over sun changes and the battle's end instead of showing
 * them itself. A recording host takes the place of the usual one in a private copy of the scene's
 * JSON, so the engine builds it by its registered type name. Its overrides append strings to a
 * vector owned by the fixture, and the tests compare that vector in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleScene.h"
#include "battle/BattleHost.h"
#include "engine/ComponentRegistry.h"
#include "lane/BattleEvents.h"
#include "panelkit/MsgPanel.h"

namespace {

// A host that writes down every call of the core and plays a 1 s opening on level 2.
class RecordingHost : public BattleHost {
public:
    ENGINE_COMPONENT_TYPE(RecordingHost)
    static std::vector<std::string>* calls;

    // Zero-based, so 1 is the second level. Load(1) stores a one-based 1, which would give index
    // 0; the two differ so that a core ignoring its host's answer is caught.
    int LevelToPlay() override {
        Note("LevelToPlay");
        return 1;
    }
    void OpenSelection() override { Note("OpenSelection"); }
    void FirstFrame(bool started) override { Note(started ? "FirstFrame started" : "FirstFrame"); }
    // A coroutine: the fight and the falling suns begin only when it resumes after the wait, so
    // the spawner's clock starts 1 s after play.
    engine::Routine Opening() override {
        Note("Opening");
        co_await engine::Wait(1);
        Core()->BeginFight();
        Core()->StartSkySun();
    }
    void ShowSun(int sunNumber, int change) override {
        Note("ShowSun " + std::to_string(sunNumber) + " " + std::to_string(change));
    }
    void Victory() override { Note("Victory"); }
    void Defeat() override { Note("Defeat"); }

private:
    void Note(std::string call) { calls->push_back(std::move(call)); }
};
// Static because the engine creates the component itself and the test has no instance to hand the
// vector to. Note dereferences it unchecked, so it must be set while a recording host can be
// called.
std::vector<std::string>* RecordingHost::calls = nullptr;
ENGINE_REGISTER_COMPONENT(RecordingHost)

struct SpawnTimes : BattleEvents::Observer {
    engine::Engine& engine;
    std::vector<double> at;
    explicit SpawnTimes(engine::Engine& e) : engine(e) { BattleEvents::Of(e).Subscribe(*this); }
    void OnMonsterSpawned(engine::Object&, int, int) override { at.push_back(engine.time()); }
};

class BattleHostTest : public testing::Test {
protected:
    BattleScene b;
    std::vector<std::string> calls;

    GameScene& LoadWithRecordingHost() {
        // Set before Load, since the core already calls LevelToPlay and OpenSelection while the
        // scene loads.
        RecordingHost::calls = &calls;
        b.content.Edit("scenes/GameScene.json", [](nlohmann::json& j) {
            for (auto& o : j["objects"])
                for (auto& c : o["components"])
                    if (c.value("type", "") == "CurrentFlowHost") c["type"] = "RecordingHost";
        });
        return b.Load(1);
    }
    void TearDown() override { RecordingHost::calls = nullptr; }
};

TEST_F(BattleHostTest, TheCoreAsksItsHostForTheLevelTheSelectionAndTheOpeningAndOpensNoPanelOfItsOwn) {
    GameScene& scene = LoadWithRecordingHost();
    EXPECT_EQ(scene.level, 1);  // what the host answered, not the profile's level 1
    EXPECT_EQ(calls, (std::vector<std::string>{"LevelToPlay", "OpenSelection"}));
    EXPECT_EQ(UIManager::Find(*b.engine, PanelNames::kSelectPanel), nullptr);
    b.engine->Step(b.dt);
    EXPECT_EQ(calls.back(), "FirstFrame");
    EXPECT_EQ(UIManager::Find<MsgPanel>(*b.engine), nullptr);

    SpawnTimes spawns(*b.engine);
    scene.StartGame({0, 1, 2, 3, 4}, {});
    EXPECT_EQ(calls.back(), "Opening");
    // The host's own 1 s timeline decides when the spawner begins.
    double play = b.engine->time();
    const auto& entries = scene.CurrentLevel()->listSwamp;
    ASSERT_FALSE(entries.empty());
    // The unscaled clock runs from now over the 1 s opening, the first entry's delay and 0.1 s of
    // slack, so exactly one spawn is expected by then.
    b.RunUntil(b.engine->unscaledTime() + 1 + entries[0].lastTime + 0.1);
    ASSERT_EQ(spawns.at.size(), 1u);
    EXPECT_NEAR(spawns.at[0] - play, 1 + entries[0].lastTime, 2 * b.dt);
    BasePanel* hud = UIManager::Find(*b.engine, "GamePanel");
    EXPECT_TRUE(!hud || !hud->gameObject().activeSelf());  // the current flow's HUD is its host's to show
}

TEST_F(BattleHostTest, EverySunChangeVictoryAndDefeatGoToTheHost) {
    GameScene& scene = LoadWithRecordingHost();
    b.engine->Step(b.dt);
    calls.clear();
    ASSERT_TRUE(scene.SubSun(100));
    EXPECT_FALSE(scene.SubSun(1000));  // refused: nothing to show
    scene.GiveBackSun(100);
    // From the opening 300, paying 100 shows 200 and -100, and the refund shows 300 and +100.
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowSun 200 -100", "ShowSun 300 100"}));

    calls.clear();
    scene.monterCount = 1;
    scene.UpdateListMonter(nullptr);
    scene.UpdateListMonter(nullptr);  // the count is spent: victory comes once
    EXPECT_EQ(calls, (std::vector<std::string>{"Victory"}));

    // A monster at the players' end: the end of the lanes reports it and the host alone shows it.
    calls.clear();
    engine::Object* end = b.engine->Find("EndGame");
    ASSERT_NE(end, nullptr);
    engine::Object* m = scene.SpawnMonter(1, 2);
    ASSERT_NE(m, nullptr);
    m->transform.SetPosition(end->transform.position());
    // Gives the contact up to ten frames to be noticed and stops at the first call.
    for (int i = 0; i < 10 && calls.empty(); ++i) b.engine->Step(b.dt);
    EXPECT_EQ(calls, (std::vector<std::string>{"Defeat"}));
    EXPECT_EQ(UIManager::Find(*b.engine, PanelNames::kLostPanel), nullptr);
}

TEST_F(BattleHostTest, ACoreWithoutAHostSaysSoAndStartsNoBattle) {
    b.content.Edit("scenes/GameScene.json", [](nlohmann::json& j) {
        // Erasing moves the next component into slot i, hence i--; at i = 0 the unsigned index
        // wraps and ++i brings it back to 0.
        for (auto& o : j["objects"])
            if (o.contains("components"))
                for (size_t i = 0; i < o["components"].size(); ++i)
                    if (o["components"][i].value("type", "") == "CurrentFlowHost") o["components"].erase(i--);
    });
    GameScene& scene = b.Load();
    EXPECT_TRUE(b.Logged("GameScene: \"GameScene\" carries no battle host; no battle"));
    EXPECT_FALSE(scene.CanStart());
    EXPECT_EQ(UIManager::Find(*b.engine, PanelNames::kSelectPanel), nullptr);
    // One more frame shows that the core also updates without a host.
    b.engine->Step(b.dt);
}

}  // namespace
