/*
 * Plays the older battle scene through GameManager: unlocking and choosing the next level, the
 * coins and dialog after a victory, the timed opening with its wave bar, and the mana of
 * registered wizards. Open loads the scene with the given stored progress, and RunFor or Frames
 * then steps the engine to just before and just after each expected moment. Results are read from
 * the stored preferences, the list of loaded scenes and the scene's own objects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OlderWorld.h"
#include "data/Catalogues.h"
#include "engine/Animator.h"
#include "battle/GamePanel.h"
#include "battle/ZombiesBar.h"
#include "legacy/GoldDrop.h"
#include "monsters/BossPhapSu.h"
#include "panelkit/UIManager.h"
#include "plants/CannonSoul.h"

namespace {

using OlderBattle = OlderWorld;

int Coins(engine::Engine& engine) {
    int n = 0;
    // Destroyed objects may still be in the engine's list, so they are left out of the count.
    for (const auto& o : engine.objects())
        if (!o->IsDestroyed() && o->GetComponent<GoldDrop>()) ++n;
    return n;
}

TEST_F(OlderBattle, OnlyWinningTheNewestLevelUnlocksTheNextUpToTheLast) {
    struct Case {
        int level, unlocked, stored;  // stored: -1 when nothing is written
    };
    // `level` is an index from 0 and `unlocked` a count, so the newest level is unlocked - 1.
    // Index 4 of 5 stores 6, index 2 of 5 is an old level and stores nothing, and index 9 of 10
    // stores 10 again because there are ten levels.
    for (Case c : {Case{4, 5, 6}, Case{2, 5, -1}, Case{9, 10, 10}, Case{0, 1, 2}}) {
        SCOPED_TRACE(c.level);
        GameManager& m = Open(c.level, c.unlocked);
        ASSERT_EQ(Catalogues::Shared(*engine)->levels.levels.size(), 10u);
        // Open has just written this key. Removing it shows whether the victory writes it; the
        // manager must then rely on the count it read at opening.
        prefs.DeleteKey("Unlock_Level");
        m.ShowVictory();
        EXPECT_EQ(prefs.HasKey("Unlock_Level"), c.stored >= 0);
        if (c.stored >= 0) {
            EXPECT_EQ(prefs.GetInt("Unlock_Level", 0), c.stored);
        }
    }
}

TEST_F(OlderBattle, NextAfterTheLastLevelGoesToTheListOtherwiseToTheNextLevel) {
    GameManager& last = Open(9, 10);
    // As a result dialog leaves it; Next has to set the clock running again.
    engine->timeScale = 0;
    last.Next();
    Frames();
    EXPECT_EQ(scenes.back(), "Level");
    EXPECT_EQ(prefs.GetInt("Selected_Level", -1), 9);
    EXPECT_EQ(engine->timeScale, 1);

    GameManager& other = Open(3, 10);
    other.Next();
    Frames();
    EXPECT_EQ(scenes.back(), "Game");
    EXPECT_EQ(prefs.GetInt("Selected_Level", -1), 4);
    // Looked up again, because loading "Game" replaced the scene `other` came from.
    EXPECT_EQ(GameManager::instance(*engine)->level, 4);
}

TEST_F(OlderBattle, CoinsRiseFromUnfiredCannonsFromOneSecondOnAndTheDialogComesAtSix) {
    GameManager& m = Open();
    GameScene& core = Core();
    ASSERT_EQ(core.CanonList.size(), 5u);
    for (auto& c : core.CanonList) c->SetActive(true);
    core.CanonList[1]->GetComponent<CannonSoul>()->reloaded = true;
    core.CanonList[3]->GetComponent<CannonSoul>()->reloaded = true;
    const double t0 = engine->time();
    m.Victory();
    // Unfired cannons 0, 2 and 4: one coin each at 1 s, 1.2 s and 1.4 s; a fired one costs no wait.
    struct Step {
        double until;
        int coins;
    };
    for (Step s : {Step{0.98, 0}, Step{1.0, 1}, Step{1.18, 1}, Step{1.2, 2}, Step{1.4, 3}, Step{2.0, 3}}) {
        // Measured from t0 each time, so rounding to whole frames does not add up. 0.98 s ends on
        // frame 59 (0.983 s) and 1.0 s on frame 60, one frame apart.
        RunFor(t0 + s.until - engine->time());
        EXPECT_EQ(Coins(*engine), s.coins) << s.until;
    }
    auto* victory = m.GameVictory->GetComponent<engine::Animator>();
    RunFor(t0 + 5.98 - engine->time());
    EXPECT_FALSE(victory->GetBool("show"));
    RunFor(0.02);
    EXPECT_TRUE(victory->GetBool("show"));
    EXPECT_EQ(engine->timeScale, 0);
}

TEST_F(OlderBattle, ACoinDropsOntoItsCannonRestsAndFliesToTheCounter) {
    Open();
    engine::Object* coin = engine->Instantiate(GameManager::instance(*engine)->GoldDropPrefab);
    auto& drop = *coin->GetComponent<GoldDrop>();
    drop.timeDelay = 1;
    drop.sunBar = {-28, 25, -8};
    // The coin starts one unit above its resting height: -0.4 + 1 = 0.6.
    drop.Init(1, 2, -3.9f, -0.4f);
    EXPECT_FLOAT_EQ(coin->transform.position().y, 0.6f);
    RunFor(0.47);
    EXPECT_EQ(drop.state, 1);
    RunFor(0.03);
    EXPECT_EQ(drop.state, 2);
    EXPECT_NEAR(coin->transform.position().y, -0.4f, 1e-3);
    // The rest lasts `timeDelay`, here one second, before the flight begins.
    RunFor(1.0);
    EXPECT_EQ(drop.state, 3);
    engine::Vec3 from = coin->transform.position();
    RunFor(1.0);
    engine::Vec3 d = coin->transform.position() - from;
    // Speed in the plane, with z left out. The counter is over 25 units away in y alone, so the
    // coin is still flying after a second.
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 3.0, 0.06);
}

}  // namespace

namespace {

TEST_F(OlderBattle, TheOpeningTakes22SecondsAndTheWaveBarIsTheHudsOne) {
    // The edit must come before Open, which loads the level.
    content.Edit("data/levels.json", [](nlohmann::json& j) {
        j["levels"][0]["listSwamp"] = {{{"monterId", 0}, {"lastTime", 4}}, {{"monterId", 0}, {"lastTime", 6}}};
    });
    GameManager& m = Open();
    PlantAndSkill& dialog = Selection();
    // Play is offered once five plants are chosen.
    for (int id = 0; id < 5; ++id) dialog.ItemTableClick(id);
    dialog.PlayClick();
    const double t0 = engine->time();
    RunFor(21.98);
    EXPECT_EQ(Core().monterCount, 0);
    RunFor(0.03);
    EXPECT_EQ(Core().monterCount, 2);
    auto* hub = m.GameHub->GetComponent<engine::Animator>();
    EXPECT_TRUE(hub->GetBool("show"));
    GamePanel* hud = UIManager::GetPanel<GamePanel>(*engine);
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(m.ZombiesBar.get(), &hud->WaveBar().gameObject());
    // Four of the 4 + 6 = 10 seconds are gone, so 6 remain and the bar shows 6 / 10 = 0.6. The
    // values are exact although the frame falls shortly after 26 s: the bar moves by whole
    // entries, not by frames.
    RunFor(t0 + 26.01 - engine->time());
    EXPECT_EQ(Core().montersList.size(), 1u);
    EXPECT_FLOAT_EQ(hud->BarValue(), 0.6f);
    EXPECT_FLOAT_EQ(m.ZombiesBar->GetComponent<ZombiesBar>()->curTime, 6);
}

}  // namespace

namespace {

TEST_F(OlderBattle, TheFirstWizardRegisteredIsTheOneWhoseManaRises) {
    GameManager& m = Open();
    engine::Object* first = engine->Instantiate(engine::TemplateRef("Prefabs/Monsters/Wizard"));
    engine::Object* second = engine->Instantiate(engine::TemplateRef("Prefabs/Monsters/Wizard"));
    ASSERT_TRUE(first && second);
    auto* a = first->GetComponent<BossPhapSu>();
    auto* b = second->GetComponent<BossPhapSu>();
    ASSERT_TRUE(a && b);
    // Not full, so there is room for the mana to rise.
    a->fullMana = b->fullMana = false;
    a->mana = b->mana = 2;
    // Creating a wizard does not register it. Had this call counted, the first would end at 4
    // instead of 3.
    m.UpManaForPhaSu();  // none registered: nothing
    m.SaveBossPhapSu(first);
    m.SaveBossPhapSu(second);
    m.UpManaForPhaSu();
    EXPECT_EQ(a->mana, 3);
    EXPECT_EQ(b->mana, 2);
}

}  // namespace
