/*
 * Fires projectiles from the content folder at monsters from the same folder and measures the
 * health and shield they lose. The fixture runs a whole engine: Monster builds a walking target
 * from its data record, Fire places a shot in the same row, and Run steps the engine at 60 frames
 * a second so that movement and hits play out. Engine and log belong to the fixture, so they carry
 * over between the cases of one test but not between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lane/BaseOder.h"
#include "lane/BattleLayers.h"
#include "data/DataMonter.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "monsters/MonterBase.h"
#include "monsters/MonterHealth.h"
#include "monsters/Seld.h"
#include "projectiles/BulletAutoDestroy.h"
#include "projectiles/BulletBase.h"

namespace {

// The shipped projectiles against the shipped monsters in the battle scene's lane geometry: what each
// shot takes off the monster's health and off a shield.
class ShippedProjectiles : public ::testing::Test {
protected:
    static constexpr float kLaneY = -0.4f;  // row 2 of the battle scene
    static constexpr int kRow = 2;

    ShippedProjectiles() {
        BattleLayers::Apply(engine);
        // Lines logged while the engine is built or the layers are set go to the earlier sink, so
        // logs holds only what comes after.
        previous_ = engine::SetLogSink([this](std::string_view l) { logs.emplace_back(l); });
    }
    // The sink writes to logs, which is destroyed before engine; it must be taken out first, or a
    // line logged during the engine's teardown would reach a dead vector.
    ~ShippedProjectiles() override { engine::SetLogSink(previous_); }

    // The record of the monster whose template is Prefabs/Monsters/<name>.
    DataMonter::Monter Record(const std::string& name) {
        const nlohmann::json* file = engine.resources().LoadJson("data/monsters");
        for (auto node : (*file)["monters"]) {
            if (node["prefab"] != "Prefabs/Monsters/" + name) continue;
            DataMonter::Monter m;
            engine::FieldVisitor v(engine::FieldVisitor::Mode::Load, node);
            m.Fields(v);
            return m;
        }
        // This failure does not stop the test: the caller goes on with a default record.
        ADD_FAILURE() << "no monster " << name;
        return {};
    }
    MonterBase* Monster(const std::string& name, float x) {
        DataMonter::Monter record = Record(name);
        engine::Object* o = engine.Instantiate(record.prefab, {x, kLaneY, 0});
        BaseOder::FindChildSetRow(o->transform, kRow);
        auto* m = o->GetComponent<MonterBase>();
        m->Data(record);
        m->SetWalk();
        return m;
    }
    engine::Object* Fire(const std::string& prefab, float x, int damage) {
        engine::Object* o = engine.Instantiate(engine::TemplateRef(prefab), {x, kLaneY, 0});
        o->SendMessage("SetRowOder", kRow);
        if (auto* b = o->GetComponent<BulletBase>()) b->damage = damage;
        // A carrier takes the damage only when it has no BulletBase beside it; otherwise its own
        // value is left alone.
        if (auto* c = o->GetComponent<BulletAutoDestroy>(); c && !o->GetComponent<BulletBase>()) c->damage = damage;
        return o;
    }
    void Run(double seconds) {
        // The cast drops a partial frame; 0.2 seconds gives 12 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.Step(1.0f / 60);
    }

    engine::Engine engine{{std::string(LANEHOLD_SOURCE_DIR) + "/content"}};
    std::vector<std::string> logs;

private:
    engine::LogSink previous_;
};

TEST_F(ShippedProjectiles, EachShotStrikesAsItsAreaRuleSays) {
    struct Case {
        const char* shot;
        const char* monster;
        int healthLost, shieldLost;
    } cases[] = {
        {"Prefabs/Bullets/ArcherFlowerBullet", "Shambler", 20, 0},
        {"Prefabs/Bullets/BladeLeafBullet", "Sprinter", 20, 0},
        {"Prefabs/Bullets/BlueRoseGunnerBullet", "Brute", 20, 0},
        // The shield stops plain shots and aimed bolts; a rocket's splash reaches behind it.
        {"Prefabs/Bullets/ArcherFlowerBullet", "Shieldbearer", 0, 20},
        {"Prefabs/Bullets/BowGunFlowerBullet", "Shieldbearer", 0, 20},
        {"Prefabs/Bullets/BazokaSproutBullet", "Shieldbearer", 20, 20},
        // A beam and a chime keep their own damage.
        {"Prefabs/Bullets/RoseGunnerBullet", "Shambler", 14, 0},
        {"Prefabs/Bullets/BellFlowerBullet", "Shambler", 18, 0},
        // The close-range strike reaches a monster standing just ahead.
        {"Prefabs/Effects/DefFlowerMuzzle", "Shambler", 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shot) + " at " + c.monster);
        MonterBase* m = Monster(c.monster, 0.8f);
        Run(0.2);  // walking and hittable
        auto* health = m->gameObject().GetComponent<MonterHealth>();
        Seld* shield = m->gameObject().GetComponentInChildren<Seld>();
        int shieldBefore = shield ? shield->value : 0;
        Fire(c.shot, 0, 20);
        Run(1.0);
        EXPECT_EQ(health->MaxHealth() - health->currentHealth, c.healthLost);
        if (shield) {
            EXPECT_EQ(shieldBefore - shield->value, c.shieldLost);
        }
        // The cases share one engine, so this target must be gone before the next one takes its
        // place at x 0.8.
        engine.Destroy(&m->gameObject());
        Run(4);  // every shot and carrier has ended
    }
    // logs.front() is evaluated only when the check fails, so it is not called on an empty vector.
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(ShippedProjectiles, AChimePassesThroughTheWholeLaneStrikingEveryMonster) {
    std::vector<MonterHealth*> line;
    for (float x : {0.8f, 1.6f, 2.4f}) line.push_back(Monster("Shambler", x)->gameObject().GetComponent<MonterHealth>());
    Run(0.2);
    engine::ObjRef chime(Fire("Prefabs/Bullets/BellFlowerBullet", 0, 20));
    Run(1.5);
    EXPECT_TRUE(chime);
    // The 18 is the chime's own damage, not the 20 passed to Fire, and shows one strike per
    // monster.
    for (auto* h : line) EXPECT_EQ(h->currentHealth, h->maxHealth - 18);
}

TEST_F(ShippedProjectiles, ALobbedPoisonShotFallsOnItsTargetAndPoisonsItForThePuddlesLife) {
    MonterBase* m = Monster("Shambler", 1.0f);
    Run(0.2);
    engine::Object* shot = Fire("Prefabs/Bullets/PosionDefFlowerBullet", 1.0f, 20);
    // Lifts the shot 3 units above the lane; Telepot is then given the lane's height.
    shot->transform.SetPosition({0.9f, kLaneY + 3, 0});
    shot->GetComponent<BulletBase>()->Telepot(kLaneY);
    Run(5);
    auto* health = m->gameObject().GetComponent<MonterHealth>();
    // Four strikes of the shot's 20 make 80 within the 5 seconds, so the damage repeats rather
    // than landing once.
    EXPECT_EQ(health->maxHealth - health->currentHealth, 4 * 20);
}

}  // namespace
