#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../TempContent.h"
#include "battle/GameScene.h"
#include "engine/Engine.h"
#include "engine/FixedClock.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/MemoryPrefs.h"
#include "legacy/GameManager.h"
#include "legacy/PlantAndSkill.h"

// The shipped content's older battle scene "Game", with empty "Menu" and "Level" scenes so that a
// dialog's way out is seen arriving. Records the scenes loaded.
struct OlderWorld : testing::Test {
    TempContent content;
    engine::MemoryPrefs prefs;
    engine::Locale locale;
    engine::FixedClock clock;
    std::vector<std::string> scenes;
    std::unique_ptr<engine::Engine> engine;
    engine::Connection heardScenes;
    static constexpr double kDt = 1.0 / 60;

    OlderWorld() {
        content.Write("scenes/Menu.json", R"({"objects": []})");
        content.Write("scenes/Level.json", R"({"objects": []})");
        Restart();
    }
    // A fresh engine on the same store, as a new run of the program.
    void Restart() {
        heardScenes = {};
        engine.reset();
        engine = std::make_unique<engine::Engine>(engine::Engine::Config{content.dir(), 7});
        engine->prefs = &prefs;
        engine->locale = &locale;
        engine->clock = &clock;
        heardScenes = engine->sceneLoaded.Connect([this](const std::string& name) { scenes.push_back(name); });
    }
    ~OlderWorld() override {
        heardScenes = {};
        engine.reset();
    }

    // The scene "Game" on level index `level` with `unlocked` levels open, through its first frame.
    GameManager& Open(int level = 0, int unlocked = 1, int gold = 1000) {
        prefs.SetInt("Selected_Level", level);
        prefs.SetInt("Unlock_Level", unlocked);
        prefs.SetInt("PlayerGold_", gold);
        engine->LoadSceneNow("Game");
        Frames();
        scenes.clear();
        GameManager* manager = GameManager::instance(*engine);
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    PlantAndSkill& Selection() { return *GameManager::instance(*engine)->PlantsAndSkillTables->GetComponent<PlantAndSkill>(); }
    GameScene& Core() { return *GameScene::Instance(*engine); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Step(kDt);
    }
    // Frames until `seconds` of unscaled time have passed.
    void RunFor(double seconds) {
        for (double end = engine->unscaledTime() + seconds; engine->unscaledTime() + 1e-9 < end;) engine->Step(kDt);
    }
    bool Loaded(const std::string& scene) const { return std::find(scenes.begin(), scenes.end(), scene) != scenes.end(); }
};
