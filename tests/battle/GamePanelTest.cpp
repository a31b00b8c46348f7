/*
 * Runs the shipped battle on level 3 until its HUD is up, then compares the HUD's texts, cards,
 * skill slots and wave bar with the level, plant data and stored preferences behind them. Language
 * and skill counts are set on the scene before the helper loads it; later changes go through the
 * battle or the HUD's own methods.
 */
#include "battle/GamePanel.h"

#include <gtest/gtest.h>

#include "BattleScene.h"
#include "battle/GamePlantItem.h"
#include "battle/SkillItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panelkit/UIManager.h"

namespace {

// The HUD once the opening has shown it (8 s after play).
GamePanel& HudAfterOpening(BattleScene& b, std::vector<int> skills = {}) {
    // Level 3 and the first five plants are fixed here, and the tests rely on both. The returned
    // HUD belongs to b's engine and must not outlive b.
    GameScene& scene = b.Load(3);
    scene.StartGame({0, 1, 2, 3, 4}, std::move(skills));
    b.RunUntil(8);
    return *UIManager::Find<GamePanel>(*b.engine);
}

TEST(GamePanel, ShowsTheLevelInTheGameLanguageAndTheCounter) {
    for (auto [language, text] : {std::pair{engine::Language::English, "LEVEL 3"}, {engine::Language::Chinese, "关卡 3"}}) {
        BattleScene b;
        b.locale.language = language;
        GamePanel& hud = HudAfterOpening(b);
        EXPECT_EQ(hud.LevelText(), text);
        EXPECT_EQ(hud.SunText(), "300");
        // 300 - 125 = 175, and the text follows at once, with no frame stepped in between.
        GameScene::Instance(*b.engine)->SubSun(125);
        EXPECT_EQ(hud.SunText(), "175");
    }
}

TEST(GamePanel, TheBossBannerSpeaksTheGameLanguage) {
    for (auto [language, text] :
         {std::pair{engine::Language::English, "A boss is coming!"}, {engine::Language::Chinese, "首领来袭!"}}) {
        BattleScene b;
        b.locale.language = language;
        GamePanel& hud = HudAfterOpening(b);
        hud.BossWarning();
        ASSERT_TRUE(hud.BannerShown());
        auto* label = hud.bossBanner->GetComponentInChildren<engine::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, text);
    }
}

TEST(GamePanel, CardsShowTheirPlantsPictureAndPrice) {
    BattleScene b;
    GamePanel& hud = HudAfterOpening(b);
    const auto& plants = GameScene::Instance(*b.engine)->dataPlants->plants;
    // Slot i holds plant i only because the helper starts the battle with plants 0 to 4 in that
    // order.
    for (size_t i = 0; i < GamePanel::kPlantSlots; ++i) {
        auto* item = hud.plantSeleted[i]->GetComponent<GamePlantItem>();
        ASSERT_TRUE(item->icon && item->price) << "slot " << i;
        EXPECT_EQ(item->icon->sprite.path, plants[i].icon.path);
        EXPECT_EQ(item->price->text, std::to_string(plants[i].price));
    }
}

TEST(GamePanel, SkillSlotsFollowTheChoiceAndTheStoredCounts) {
    {
        BattleScene b;
        GamePanel& hud = HudAfterOpening(b);
        EXPECT_FALSE(hud.skillBar->activeSelf());
        for (auto& slot : hud.magicSeleted) EXPECT_FALSE(slot->activeSelf());
    }
    BattleScene b;
    // The count's key ends in the skill's id, not its slot: skill 4 is chosen first and so sits in
    // slot 0.
    b.prefs.SetInt("RunItemSkill4", 3);
    GamePanel& hud = HudAfterOpening(b, {4, 1});
    EXPECT_TRUE(hud.skillBar->activeSelf());
    std::vector<bool> active;
    for (auto& slot : hud.magicSeleted) active.push_back(slot->activeSelf());
    EXPECT_EQ(active, (std::vector<bool>{true, true, false}));
    auto* first = hud.magicSeleted[0]->GetComponent<SkillItem>();
    EXPECT_EQ(first->id, 4);
    EXPECT_EQ(first->Txtprice(), "3");
    EXPECT_EQ(hud.magicSeleted[1]->GetComponent<SkillItem>()->Txtprice(), "0");  // none stored
    EXPECT_FLOAT_EQ(first->timeReload, 5);
    // Writing the preferences does not go through the HUD; RefNum reads the counts again by each
    // slot's id, giving 2 for skill 4 and 7 for skill 1.
    b.prefs.SetInt("RunItemSkill4", 2);
    b.prefs.SetInt("RunItemSkill1", 7);
    hud.RefNum();
    EXPECT_EQ(first->Txtprice(), "2");
    EXPECT_EQ(hud.magicSeleted[1]->GetComponent<SkillItem>()->Txtprice(), "7");
}

TEST(GamePanel, TheWaveBarFallsByEachShareAndStopsAtEmpty) {
    BattleScene b;
    GamePanel& hud = HudAfterOpening(b);
    hud.SetMaxTime(100);
    EXPECT_FLOAT_EQ(hud.BarValue(), 1);
    // The argument is a share to take off, not the time left: 100 - 20 = 80 gives 0.8, then 80 -
    // 30 = 50 gives 0.5. Taking 80 from 50 stops at 0 instead of -30.
    hud.updateTime(20);
    EXPECT_FLOAT_EQ(hud.BarValue(), 0.8f);
    hud.updateTime(30);
    EXPECT_FLOAT_EQ(hud.BarValue(), 0.5f);
    hud.updateTime(80);  // more than remains
    EXPECT_FLOAT_EQ(hud.curTime, 0);
    EXPECT_FLOAT_EQ(hud.BarValue(), 0);
}

}  // namespace
