#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../TempDir.h"
#include "lane/BaseOder.h"
#include "lane/BattleLayers.h"
#include "data/DataMonter.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Refs.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "monsters/MonterBase.h"
#include "plants/HealPlants.h"

// A small battlefield for monster and projectile tests: a throw-away content folder with the
// templates a test writes, an engine stepped at a fixed frame time, and helpers that place plants
// and monsters in rows. Row r lies at y = -r (one unit apart, so rows never touch).
namespace battletest {

constexpr float kDt = 1.0f / 60;

// Durations of the test skeleton's animations.
constexpr float kIdle = 1.0f, kAttack = 0.8f, kWalk = 1.2f, kDeath = 1.5f;

inline const char* kSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "shield", "bone": "root", "attachments": {
    "zombie_0014_Layer-5": {"shapes": [{"type": "circle", "radius": 0.1, "fill": "#888888"}]},
    "worn0": {"shapes": [{"type": "circle", "radius": 0.1, "fill": "#777777"}]},
    "worn1": {"shapes": [{"type": "circle", "radius": 0.1, "fill": "#666666"}]},
    "worn2": {"shapes": [{"type": "circle", "radius": 0.1, "fill": "#555555"}]},
    "worn3": {"shapes": [{"type": "circle", "radius": 0.1, "fill": "#444444"}]}}}],
  "animations": {
    "idle": {"duration": 1.0}, "attack": {"duration": 0.8}, "walk": {"duration": 1.2}, "death": {"duration": 1.5}
  }
})";

// A monster whose reach runs from its centre to 0.5 to its left; its blow lands 0.45 to its left.
inline const char* kMonster = R"({
  "name": "TestMonster", "layer": "Zombies", "tag": "Zombies",
  "components": [
    {"type": "MonterBase", "anim": "", "RayStart": "RayStart", "RayEnd": "RayEnd", "HitPostion": "HitPostion",
     "animState": ["idle", "attack", "walk", "death"], "HitPrefab": "Prefabs/TestHit"},
    {"type": "Movement", "velocity": [-1, 0]},
    {"type": "MonterHealth"},
    {"type": "BaseOder"},
    {"type": "BoxCollider2D", "size": [0.4, 0.8]},
    {"type": "SkeletonAnimation", "skeleton": "skeletons/test", "animation": "idle"}
  ],
  "children": [
    {"name": "RayStart", "position": [0, 0]},
    {"name": "RayEnd", "position": [-0.5, 0]},
    {"name": "HitPostion", "position": [-0.45, 0]}
  ]
})";

inline const char* kHit = R"({
  "name": "TestHit", "layer": "Effect",
  "components": [{"component": "MonterAttack", "time": 0.2}, {"type": "BoxCollider2D", "size": [0.2, 0.2]}]
})";

class BattleFixture : public ::testing::Test {
protected:
    BattleFixture() {
        // The game's layer names and numbers, as the shipped content has them.
        std::filesystem::copy_file(std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content" / "layers.json",
                                   dir_ / "layers.json");
        Write("skeletons/test.json", kSkeleton);
        Write("Prefabs/TestMonster.json", kMonster);
        Write("Prefabs/TestHit.json", kHit);
        engine = std::make_unique<engine::Engine>(engine::Engine::Config{dir_});
        BattleLayers::Apply(*engine);
    }
    ~BattleFixture() override { engine.reset(); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path p = dir_ / path;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

    static float RowY(int row) { return -static_cast<float>(row); }

    double dt = kDt;  // seconds per frame
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(dt);
    }
    void Run(double seconds) {
        double until = engine->time() + seconds - 1e-6;
        while (engine->time() < until) engine->Step(dt);
    }
    // Steps until `done` holds or `seconds` have passed; returns whether it held.
    template <class F>
    bool RunUntil(F done, double seconds) {
        double until = engine->time() + seconds;
        while (!done()) {
            if (engine->time() > until) return false;
            engine->Step(dt);
        }
        return true;
    }

    // A plant collider with health in `row` at x.
    HealPlants* Plant(int row, float x, int health = 100, const char* tag = "Plants") {
        engine::Object* o = engine->CreateObject("Plant");
        o->SetActive(false);
        o->layer = engine->layers().NameToLayer("Plants");
        o->tag = tag;
        o->transform.localPosition = {x, RowY(row), 0};
        o->AddComponent<BaseOder>()->row = row;
        o->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
        auto* h = o->AddComponent<HealPlants>();
        h->BasicHealth(health);
        o->SetActive(true);
        return h;
    }

    // A monster from the test template, placed in `row` at x, given a record and started.
    MonterBase* Monster(int row, float x, int health = 200, int damage = 10, float delay = 1.0f, float speed = 0.5f,
                        const std::string& prefab = "Prefabs/TestMonster") {
        engine::Object* o = engine->Instantiate(engine::TemplateRef(prefab), {x, RowY(row), 0});
        if (!o) return nullptr;
        BaseOder::FindChildSetRow(o->transform, row);
        auto* m = o->GetComponent<MonterBase>();
        DataMonter::Monter record;
        record.name = "Test";
        record.healthBasic = health;
        record.damageBasic = damage;
        record.delayAttack = delay;
        record.speedBasic = speed;
        m->Data(record);
        m->SetWalk();
        return m;
    }

    std::unique_ptr<engine::Engine> engine;

private:
    TempDir temp_;  // removed after the destructor has reset the engine
    const std::filesystem::path& dir_ = temp_.path();
};

}  // namespace battletest
