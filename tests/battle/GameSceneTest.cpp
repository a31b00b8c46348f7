/*
 * Drives the battle core in the shipped scene: lanes, sun counter, monster count, victory, and its
 * place as the single controller of its engine. Most tests load a level through BattleScene, call
 * the core directly and read its fields or the captured log. Object destruction takes effect only
 * when frames are stepped, so the tests step the engine before looking for objects that should be
 * gone.
 */
#include "battle/GameScene.h"

#include <gtest/gtest.h>

#include "BattleScene.h"
#include "lane/BattleEvents.h"
#include "lane/Cell.h"
#include "engine/physics2d/Collider2D.h"
#include "monsters/MonterHealth.h"
#include "panelkit/MsgPanel.h"
#include "panelkit/UIManager.h"

namespace {

// Open rows spread from the middle row 2: one lane opens row 2, three open rows 1 to 3, five open
// all. The blockers still active shrink to match, from all four to the outer pair 0 and 3 to none.
struct LaneCase {
    int numberRow;
    std::vector<int> activeBlockers;
    std::vector<int> openRows;
};

class GameSceneLanes : public testing::TestWithParam<LaneCase> {};

TEST_P(GameSceneLanes, BlockersAndPlantableCellsFollowTheLaneCount) {
    const LaneCase& c = GetParam();
    BattleScene b;
    // The level is edited before Load, because the scene sets up its lanes from the content as it
    // loads.
    b.SetNumberRow(1, c.numberRow);
    GameScene& scene = b.Load(1);
    EXPECT_EQ(scene.numberRow, c.numberRow);
    for (int i = 0; i < 4; ++i) {
        bool expected = std::count(c.activeBlockers.begin(), c.activeBlockers.end(), i) > 0;
        EXPECT_EQ(scene.RoadBlocking[i]->activeSelf(), expected) << "blocker " << i;
    }
    // Rows run from 0 to 4, and 45 cells make 9 for each. A cell's id must equal its place in this
    // list.
    ASSERT_EQ(scene.GridCell.size(), 45u);
    for (size_t i = 0; i < scene.GridCell.size(); ++i) {
        auto* cell = scene.GridCell[i]->GetComponent<Cell>();
        EXPECT_EQ(cell->id, static_cast<int>(i));
        bool open = std::count(c.openRows.begin(), c.openRows.end(), cell->row) > 0;
        EXPECT_EQ(cell->AcceptsPlant(), open) << "row " << cell->row << " col " << cell->colum;
    }
}

INSTANTIATE_TEST_SUITE_P(, GameSceneLanes,
                         testing::Values(LaneCase{1, {0, 1, 2, 3}, {2}}, LaneCase{3, {0, 3}, {1, 2, 3}},
                                         LaneCase{5, {}, {0, 1, 2, 3, 4}}));

TEST(GameScene, CreationSetsTheCounterTheLevelAndOpensTheSelection) {
    BattleScene b;
    GameScene& scene = b.Load(4);
    // Load takes a one-based level while the core keeps a zero-based index, so 4 becomes 3.
    EXPECT_EQ(scene.level, 3);
    EXPECT_EQ(scene.sunNumber, 300);
    EXPECT_TRUE(b.Logged("SelectPanel shown"));
    b.engine->Step(1.0f / 60);  // the first frame shows the message
    EXPECT_TRUE(b.Logged("MsgPanel: Choose your plants and skills! Fight and eliminate monsters!"));
}

TEST(GameScene, ABattleStartedBeforeItsFirstFrameOpensWithoutTheSelectionHint) {
    BattleScene b;
    GameScene& scene = b.Load();
    // No frame has run since Load, so the first-frame step that would show the hint finds the
    // battle already started.
    ASSERT_TRUE(scene.StartWithFirstPlants());
    b.engine->Step(1.0f / 60);
    EXPECT_EQ(UIManager::Find<MsgPanel>(*b.engine), nullptr);
    EXPECT_FALSE(b.Logged("MsgPanel: Choose your plants and skills! Fight and eliminate monsters!"));
}

TEST(GameScene, ASecondControllerDestroysItsOwnObject) {
    BattleScene b;
    GameScene& first = b.Load();
    engine::Object* other = b.engine->CreateObject("Second");
    // The newcomer must give way: its whole object goes, and the engine's instance stays the first
    // one.
    other->AddComponent<GameScene>();
    b.engine->Step(1.0f / 60);
    EXPECT_EQ(GameScene::Instance(*b.engine), &first);
    EXPECT_EQ(b.engine->Find("Second"), nullptr);
}

TEST(GameScene, EachEngineHasItsOwnControllerWhichHearsOnlyItsOwnDeadMonsters) {
    BattleScene one, two;
    GameScene& first = one.Load();
    GameScene& second = two.Load();
    ASSERT_NE(&first, &second);
    EXPECT_EQ(GameScene::Instance(*one.engine), &first);
    EXPECT_EQ(GameScene::Instance(*two.engine), &second);
    // Equal counts on both sides make a report that reached the wrong engine show up as a 4 in the
    // first.
    first.monterCount = second.monterCount = 5;
    engine::Object* monster = second.SpawnMonter(0, 2);
    ASSERT_NE(monster, nullptr);
    monster->GetComponent<MonterHealth>()->TakenDamage(1e6f);
    // 150 frames at 1/60 s are 2.5 s. Both engines are stepped, so a stray report would have its
    // chance to arrive.
    for (int i = 0; i < 150; ++i) {  // past the two seconds after which the dead monster reports
        one.engine->Step(1.0f / 60);
        two.engine->Step(1.0f / 60);
    }
    EXPECT_EQ(second.monterCount, 4);
    EXPECT_EQ(first.monterCount, 5);
}

TEST(GameScene, SunCounterPaysOnlyWhatItCoversAndCountsEachSunOnce) {
    BattleScene b;
    GameScene& scene = b.Load();
    EXPECT_FALSE(scene.SubSun(301));
    EXPECT_EQ(scene.sunNumber, 300);
    // A price equal to the whole counter is still covered and leaves 0, while 301 was refused
    // without taking anything.
    EXPECT_TRUE(scene.SubSun(300));
    EXPECT_EQ(scene.sunNumber, 0);
    engine::Object* sun = b.engine->CreateObject("Sun");
    scene.UpSunNum(sun);
    EXPECT_EQ(scene.sunNumber, 50);
    scene.UpSunNum(nullptr);
    b.engine->Destroy(sun);
    scene.UpSunNum(sun);  // destroyed this frame: no longer a live sun
    EXPECT_EQ(scene.sunNumber, 50);
}

TEST(GameScene, TheCoreIsTheOneClaimantOfTheBattlesRequestsForAsLongAsItLives) {
    BattleScene b;
    GameScene& scene = b.Load();
    BattleEvents& events = BattleEvents::Of(*b.engine);
    int mine = 0;
    // Declared after b and mine, so it is destroyed before the engine and before the counter its
    // callback refers to.
    engine::Connection claim;
    EXPECT_FALSE(events.removeDeadMonster.Claim([&](engine::Object&) { ++mine; }, claim));
    EXPECT_FALSE(events.takeSun.Claim([&](engine::Object&) { ++mine; }, claim));
    EXPECT_TRUE(b.Logged("request \"remove a dead monster\" already has its claimant; a second one is refused"));

    // Each request is answered once, by the core.
    scene.monterCount = 2;
    // True means that a claimant took the request; once the core is gone the same call returns
    // false.
    EXPECT_TRUE(events.DeadMonsterReported(*b.engine->CreateObject("Dead")));
    EXPECT_EQ(scene.monterCount, 1);
    EXPECT_TRUE(events.SunPickedUp(*b.engine->CreateObject("Sun")));
    // The opening 300 plus one sun of 50.
    EXPECT_EQ(scene.sunNumber, 350);
    EXPECT_EQ(mine, 0);

    b.engine->Destroy(&scene.gameObject());
    // The step lets the destruction take effect, which frees the request for the claim below.
    b.engine->Step(b.dt);
    EXPECT_FALSE(events.DeadMonsterReported(*b.engine->CreateObject("Later")));
    EXPECT_TRUE(events.removeDeadMonster.Claim([&](engine::Object&) { ++mine; }, claim));
}

TEST(GameScene, VictoryIsDeclaredOnceWhenTheCountReachesZero) {
    BattleScene b;
    GameScene& scene = b.Load();
    scene.monterCount = 2;
    engine::Object* a = b.engine->CreateObject("A");
    engine::Object* stray = b.engine->CreateObject("Stray");
    // The list is filled by hand with a alone, so the count of 2 and the list disagree on purpose:
    // the stray takes it to 1, and a takes it to 0 and empties the list.
    scene.montersList = {a};
    scene.UpdateListMonter(stray);  // not in the list: still counts
    EXPECT_EQ(scene.monterCount, 1);
    EXPECT_FALSE(b.Logged("游戏胜利"));
    scene.UpdateListMonter(a);
    EXPECT_EQ(scene.monterCount, 0);
    EXPECT_TRUE(scene.montersList.empty());
    scene.UpdateListMonter(b.engine->CreateObject("Late"));
    // The late report arrives at count 0, so neither the victory line nor the panel comes a second
    // time.
    EXPECT_EQ(std::count(b.logs.begin(), b.logs.end(), "游戏胜利"), 1);
    EXPECT_EQ(std::count(b.logs.begin(), b.logs.end(), "WinPanel shown"), 1);
    b.engine->Step(1.0f / 60);
    EXPECT_EQ(b.engine->Find("A"), nullptr);
    EXPECT_NE(b.engine->Find("Late"), nullptr);  // ignored once the count is 0
}

TEST(GameScene, AMissingLevelFallsBackToTheFirstWithALogLine) {
    BattleScene b;
    GameScene& scene = b.Load(11);
    // The fallback is index 0, which the log line calls level 1.
    EXPECT_EQ(scene.level, 0);
    EXPECT_TRUE(b.Logged("GameScene: there is no level 11; playing level 1"));
}

}  // namespace
