/*
 * Checks the victory, defeat and pause dialogs, which share GoldDialog's counting of won gold into
 * the total. The dialogs run while the game clock is stopped, so the tests advance by unscaled
 * time. Counting begins after about a second and moves one coin a frame; the total is written to
 * the preferences by the victory dialog, not by the other two.
 */
#include <gtest/gtest.h>

#include "OlderWorld.h"
#include "engine/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "legacy/Defeated.h"
#include "legacy/Pause.h"
#include "legacy/Victory.h"

namespace {

struct OlderDialogs : OlderWorld {
    static std::string Line(GoldDialog& d, size_t i) {
        return d.Content->transform.children()[i]->object().GetComponent<engine::Text>()->text;
    }
    // Reads the animator's flag, because a dialog object can be active without being shown.
    static bool Shown(const engine::ObjRef& dialog) { return dialog->GetComponent<engine::Animator>()->GetBool("show"); }
    static bool Click(const engine::ObjRef& dialog, const char* button) {
        engine::Transform* t = dialog->transform.Find(button);
        auto* b = t ? t->object().GetComponent<engine::Button>() : nullptr;
        return b && b->Click();
    }
};

TEST_F(OlderDialogs, VictoryCountsOnRealTimeAndStoresTheTotalOnlyThenAndOnlyThenAnswers) {
    GameManager& m = Open(0, 1, 250);
    m.ShowVictory();
    auto& victory = *m.GameVictory->GetComponent<Victory>();
    EXPECT_EQ(engine->timeScale, 0);
    EXPECT_TRUE(Shown(m.GameVictory));
    EXPECT_EQ(Line(victory, 0), "0 ");
    EXPECT_EQ(Line(victory, 1), "250 ");
    prefs.SetInt("PlayerGold_", 7);  // whatever is stored is overwritten once the count ends
    RunFor(0.95);
    // Pressed too early, so it must change neither the scene nor the dialog.
    Click(m.GameVictory, "NextButton");
    Frames();
    EXPECT_TRUE(scenes.empty());
    EXPECT_TRUE(Shown(m.GameVictory));
    EXPECT_EQ(prefs.GetInt("PlayerGold_", 0), 7);
    // Takes the wait past one second. No gold was won, so the count ends at once and 250 replaces
    // the 7.
    RunFor(0.1);
    EXPECT_TRUE(victory.hasClick);
    EXPECT_EQ(prefs.GetInt("PlayerGold_", 0), 250);
    Click(m.GameVictory, "MenuButton");
    EXPECT_FALSE(Shown(m.GameVictory));
    Frames();
    EXPECT_EQ(engine->timeScale, 1);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Menu"}));
}

TEST_F(OlderDialogs, GoldMovesOneCoinAFrameAndOnlyVictoryStoresIt) {
    struct Case {
        const char* dialog;
        bool stores;
    };
    for (Case c : {Case{"Victory", true}, Case{"Defeated", false}, Case{"Pause", false}}) {
        SCOPED_TRACE(c.dialog);
        GameManager& m = Open(0, 1, 100);
        engine::ObjRef which = std::string(c.dialog) == "Victory" ? m.GameVictory
                               : std::string(c.dialog) == "Defeated" ? m.GameDefead
                                                                     : m.GamePause;
        auto& dialog = *which->GetComponent<GoldDialog>();
        which->SetActive(true);
        dialog.Init(3, 100);
        // After one second a single coin has moved: 3 and 100 become 2 and 101. Two more frames
        // empty the first line.
        RunFor(1.0);
        EXPECT_EQ(Line(dialog, 0), "2 ");
        EXPECT_EQ(Line(dialog, 1), "101 ");
        Frames(2);
        EXPECT_EQ(Line(dialog, 0), "0 ");
        EXPECT_EQ(Line(dialog, 1), "103 ");
        // Leaves time for the end of the count, where victory stores 100 + 3 = 103.
        Frames(2);
        EXPECT_EQ(prefs.GetInt("PlayerGold_", 0), c.stores ? 103 : 100);
    }
}

TEST_F(OlderDialogs, DefeatComesASecondAfterTheMonsterWithTheClockStopped) {
    GameManager& m = Open(0, 1, 40);
    // Won in this battle, on top of the 40 stored at opening.
    m.gold = 30;
    m.DefeadtedGame();
    RunFor(0.95);
    EXPECT_FALSE(Shown(m.GameDefead));
    RunFor(0.1);
    EXPECT_TRUE(Shown(m.GameDefead));
    EXPECT_EQ(engine->timeScale, 0);
    // Enough for the second of waiting and 30 frames of counting, 1.5 s together. The line reaches
    // 40 + 30 = 70 while the stored gold stays 40.
    RunFor(2);
    EXPECT_EQ(Line(*m.GameDefead->GetComponent<Defeated>(), 1), "70 ");
    EXPECT_EQ(prefs.GetInt("PlayerGold_", 0), 40);
    Click(m.GameDefead, "ContinueButton");
    EXPECT_EQ(engine->timeScale, 1);
    EXPECT_FALSE(Shown(m.GameDefead));
}

}  // namespace
