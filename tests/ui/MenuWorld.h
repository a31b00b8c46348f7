/*
 * Builds a complete engine for a menu test, with prefs, locale and clock held in memory and owned
 * by the fixture. Subscriptions made in the constructor fill plain lists that Said, Logged and the
 * tests read back. A test shows a panel, presses its buttons and steps frames; nothing advances
 * unless it is stepped. The destructor takes the engine down before the log sink is put back.
 */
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
#include "engine/ui/Button.h"
#include "profile/BrawnManager.h"
#include "services/ChannelService.h"
#include "panelkit/UIManager.h"

// The shipped content with empty loading scenes, so that a panel's "LoadScene" or "LoadHomeScene" is
// seen arriving and nothing runs on from there. Records the scenes loaded, the service's requests and
// the log.
struct MenuWorld : testing::Test {
    TempContent content;
    // The engine is handed plain pointers to these three, so they must live longer than it does.
    engine::MemoryPrefs prefs;
    engine::Locale locale;
    engine::FixedClock clock;
    std::vector<std::string> logs, scenes, service;
    std::unique_ptr<engine::Engine> engine;
    engine::LogSink previousSink;
    engine::Connection heardScenes, heardRequests;

    MenuWorld() {
        // The scene files are written before the engine is built over that directory.
        content.Write("scenes/LoadScene.json", R"({"objects": []})");
        content.Write("scenes/LoadHomeScene.json", R"({"objects": []})");
        content.Write("scenes/Empty.json", R"({"objects": []})");
        // Set before the engine exists, so lines logged while it starts are caught as well.
        previousSink = engine::SetLogSink([this](std::string_view l) { logs.emplace_back(l); });
        engine = std::make_unique<engine::Engine>(engine::Engine::Config{content.dir(), 7});
        engine->prefs = &prefs;
        engine->locale = &locale;
        engine->clock = &clock;
        heardScenes = engine->sceneLoaded.Connect([this](const std::string& name) { scenes.push_back(name); });
        heardRequests = ChannelService::Of(*engine).requested.Connect([this](std::string_view kind, std::string_view arg) {
            // Kind and argument become one string with a space between them; an empty argument
            // leaves the space at the end.
            service.push_back(std::string(kind) + " " + std::string(arg));
        });
    }
    ~MenuWorld() override {
        // The engine goes first, while the lists and the sink are still in place. The sink refers
        // to this fixture, so it must not stay installed after it.
        engine.reset();
        engine::SetLogSink(std::move(previousSink));
    }

    BrawnManager& Profile() { return BrawnManager::Instance(*engine); }
    // The battle of `level` at its selection.
    GameScene& Battle(int level = 1) {
        // The level is chosen before the scene loads, so the battle finds it there.
        Profile().tempLevelId = level;
        engine->LoadSceneNow("GameScene");
        return *GameScene::Instance(*engine);
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Step(1.0 / 60);
    }
    // Frames until `seconds` of unscaled time have passed.
    void RunFor(double seconds) {
        // Counting unscaled time lets the loop end even while the game is paused at time scale 0.
        for (double end = engine->unscaledTime() + seconds; engine->unscaledTime() + 1e-9 < end;)
            engine->Step(1.0 / 60);
    }
    // Shows the panel and runs its first frame (Init).
    template <class T>
    T& Show() {
        T* p = UIManager::ShowPanel<T>(*engine);
        EXPECT_NE(p, nullptr) << T::kPanelName;
        Frames();
        return *p;
    }
    template <class T>
    bool Up() {
        return UIManager::Find<T>(*engine) != nullptr;
    }
    // False for a null button; otherwise Click tells whether the press was taken.
    static bool Press(engine::Button* b) { return b && b->Click(); }
    // Finds the button on the object first; an empty reference or an object without one gives
    // false.
    static bool Press(const engine::ObjRef& o) { return o && Press(o->GetComponent<engine::Button>()); }
    // Matches the whole string anywhere in the record so far, so a test that needs a fresh request
    // clears the list first.
    bool Said(const std::string& request) const {
        return std::find(service.begin(), service.end(), request) != service.end();
    }
    bool Logged(const std::string& line) const {
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    }
};
