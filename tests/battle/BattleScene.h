#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../TempContent.h"
#include "battle/GameScene.h"
#include "engine/Engine.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/MemoryPrefs.h"
#include "profile/BrawnManager.h"
#include "panelkit/PanelNames.h"
#include "panelkit/UIManager.h"

// The shipped "GameScene" loaded from a private copy of the content, whose levels a test may edit first.
struct BattleScene {
    TempContent content;
    engine::MemoryPrefs prefs;
    engine::Locale locale;
    std::vector<std::string> logs;
    std::unique_ptr<engine::Engine> engine;
    engine::LogSink previousSink;

    ~BattleScene() {
        engine.reset();
        if (previousSink) engine::SetLogSink(std::move(previousSink));
    }

    // Level `level` (1-based) with lanes as in the content.
    GameScene& Load(int level = 1) {
        previousSink = engine::SetLogSink([this](std::string_view l) { logs.emplace_back(l); });
        engine = std::make_unique<engine::Engine>(engine::Engine::Config{content.dir(), 7});
        engine->prefs = &prefs;
        engine->locale = &locale;
        BrawnManager::Instance(*engine).tempLevelId = level;
        engine->LoadSceneNow("GameScene");
        return *GameScene::Instance(*engine);
    }
    void SetNumberRow(int level, int rows) {
        content.Edit("data/levels.json", [&](nlohmann::json& j) { j["levels"][level - 1]["NumberRow"] = rows; });
    }
    double dt = 1.0 / 60;  // seconds per frame
    // Steps frames of `dt` until the unscaled clock reaches `t`.
    void RunUntil(double t) {
        while (engine->unscaledTime() + 1e-9 < t) engine->Step(dt);
    }
    // Takes the selection panel off the board before it is built, for tests of the board itself.
    void WithoutSelection() {
        if (BasePanel* p = UIManager::Find(*engine, PanelNames::kSelectPanel))
            engine->Destroy(&p->gameObject());
        // Gone at the end of the first frame, out of the object list in the next.
        engine->Step(dt);
        engine->Step(dt);
    }
    bool Logged(const std::string& line) const {
        for (auto& l : logs)
            if (l == line) return true;
        return false;
    }
};
