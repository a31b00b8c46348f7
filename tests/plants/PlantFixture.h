#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "lane/BaseOder.h"
#include "lane/BattleEvents.h"
#include "lane/Cell.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "plants/BasePlant.h"
#include "plants/HealPlants.h"

namespace planttest {

constexpr float kDt = 1.0f / 60;

// Records every row handed to its object, and when the object was made.
class RowProbe : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(RowProbe)
    std::vector<int> rows;
    double createdAt = -1;
    void Awake() override { createdAt = engine().time(); }
    void OnMessage(std::string_view name, int arg) override {
        if (name == "SetRowOder") rows.push_back(arg);
    }
};

// The least plant kind: remembers which life-cycle messages reached it, and when.
class StillPlant : public BasePlant {
public:
    ENGINE_COMPONENT_TYPE(StillPlant)
    std::vector<std::string> heard;
    std::vector<double> heardAt;
    void DeadthState() override { Heard("DeadthState"); }
    void RebonState() override { Heard("RebonState"); }

private:
    void Heard(const char* what) {
        heard.push_back(what);
        heardAt.push_back(engine().time());
    }
};

// The plant events reported to battle observers, with the scaled time of each.
struct EventLog : BattleEvents::Observer {
    std::vector<std::pair<std::string, double>> events;
    engine::Engine* engine = nullptr;
    void Add(const char* what) { events.emplace_back(what, engine ? engine->time() : 0); }
    void OnPlantDied(engine::Object&) override { Add("died"); }
    void OnPlantReborn(engine::Object&) override { Add("reborn"); }
    void OnPlantRemoved(engine::Object&) override { Add("removed"); }
};

// A private content folder with a plant skeleton (idle 1 s, attack kAttack s) and a probe effect.
class PlantWorld : public ::testing::Test {
protected:
    static constexpr float kAttack = 0.5f;
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> world;
    std::vector<std::string> logs;
    engine::LogSink previousSink;
    EventLog events;

    void SetUp() override {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() /
              ("lanehold-plants-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content" / "layers.json",
                                   dir / "layers.json");
        Write("skeletons/plant.json", R"({"bones": [{"name": "root"}], "slots": [],
            "animations": {"idle": {"duration": 1.0}, "attack": {"duration": 0.5}}})");
        Write("Prefabs/Probe.json", R"({"name": "Probe", "components": [{"type": "RowProbe"}]})");
        previousSink = engine::SetLogSink([this](std::string_view l) { logs.emplace_back(l); });
        world = std::make_unique<engine::Engine>(engine::Engine::Config{dir, 7});
        events.engine = world.get();
        BattleEvents::Of(*world).Subscribe(events);
    }
    void TearDown() override {
        world.reset();
        engine::SetLogSink(previousSink);
        std::filesystem::remove_all(dir);
    }

    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    }

    double dt = kDt;  // seconds per frame
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(dt);
    }
    // Steps until the scaled clock has reached `seconds`.
    void RunUntil(double seconds) {
        while (world->time() + 1e-6 < seconds) world->Step(dt);
    }
    double Now() const { return world->time(); }

    // A plant root with BaseOder, HealPlants and the kind `Kind`; children start and end (the line
    // of sight along +x, `range` long), a skeleton and the four health pictures. Left inactive.
    template <class Kind>
    Kind* BuildPlant(int row = 2, float range = 5) {
        engine::Object* root = world->CreateObject("Plant");
        root->SetActive(false);
        root->layer = world->layers().NameToLayer("Plants");
        root->tag = "Plants";
        root->AddComponent<BaseOder>()->row = row;
        auto* health = root->AddComponent<HealPlants>();
        auto* kind = root->AddComponent<Kind>();
        root->AddComponent<engine::BoxCollider2D>();
        kind->start = Child(root, "start", {0.3f, 0.2f});
        kind->end = Child(root, "end", {0.3f + range, 0.2f});
        auto* skeleton = Child(root, "skeleton")->AddComponent<engine::SkeletonAnimation>();
        skeleton->skeleton = "skeletons/plant";
        skeleton->animation = "idle";
        kind->anim = skeleton;
        kind->animState = {"idle", "attack"};
        for (engine::ObjRef* picture : {&health->shell, &health->ring, &health->powerEffect, &health->speedEffect}) {
            engine::Object* o = Child(root, "picture");
            o->AddComponent<RowProbe>();
            o->SetActive(false);
            *picture = o;
        }
        health->deadEffect = engine::TemplateRef("Prefabs/Probe");
        health->rebonEffect = engine::TemplateRef("Prefabs/Probe");
        return kind;
    }

    engine::Object* Child(engine::Object* parent, const char* name, engine::Vec3 at = {}) {
        engine::Object* o = world->CreateObject(name, parent);
        o->transform.localPosition = at;
        return o;
    }

    static DataPlants::Plant Record(int health, int damage, float delay) {
        DataPlants::Plant p;
        p.health = health;
        p.damage = damage;
        p.delay = delay;
        return p;
    }

    // Applies the record, stands the plant on a fresh cell and activates it, as planting does.
    template <class Kind>
    Kind* Plant(Kind* kind, const DataPlants::Plant& record, engine::Vec3 at = {}) {
        kind->PlantData(record);
        auto* cell = world->CreateObject("Cell")->AddComponent<::Cell>();
        cell->hasPlant = true;
        kind->Cell(cell);
        kind->transform().SetPosition(at);
        kind->gameObject().SetActive(true);
        return kind;
    }

    // A collider on the layer "Zombies" in `row`, centred at (x, y).
    engine::Object* Monster(float x, int row, std::string tag = "Zombies", float y = 0.2f) {
        engine::Object* o = world->CreateObject("Monster");
        o->layer = world->layers().NameToLayer("Zombies");
        o->tag = std::move(tag);
        o->AddComponent<BaseOder>()->row = row;
        o->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
        o->transform.SetPosition({x, y, 0});
        return o;
    }

    std::vector<engine::Object*> Named(const std::string& name) const {
        std::vector<engine::Object*> out;
        for (auto& o : world->objects())
            if (o->name == name && !o->IsDestroyed()) out.push_back(o.get());
        return out;
    }
};

}  // namespace planttest
