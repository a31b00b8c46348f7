/*
 * Loads the shipped catalogues and, for each plant record, instantiates its plant and the
 * templates that plant refers to, checking components, layer, tag, health, animations and line of
 * sight. The fixture owns one engine on the real content folder and swaps in a log sink that
 * collects every line into `logs`. One test walks all records in that same world, destroying what
 * it built before moving on. The branch on SunShine or ShooterPlant decides which further fields
 * are required, and the collected log is judged once, at the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lane/BaseOder.h"
#include "data/Catalogues.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "plants/BellDualGunner.h"
#include "plants/BladeLeaf.h"
#include "plants/HealPlants.h"
#include "plants/PosionDefFlower.h"
#include "plants/ShooterPlant.h"
#include "plants/SunShine.h"
#include "projectiles/BulletAutoDestroy.h"
#include "projectiles/BulletBase.h"

namespace {

// The shipped plants: every record's templates build into a complete plant whose timing and line of
// sight make sense, without a single log line.
class PlantContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures `this`, so it must not outlive the fixture. The engine member is
        // already constructed when it is installed, so lines from that construction do not reach
        // `logs`.
        previous_ = engine::SetLogSink([this](std::string_view line) { logs.emplace_back(line); });
    }
    // Members are destroyed after TearDown in reverse order, `logs` before `world`. Restoring the
    // sink here keeps anything the engine logs while being destroyed from landing in a dead
    // vector.
    void TearDown() override { engine::SetLogSink(previous_); }
    // Must stay declared above `world`, whose initializer reads it.
    std::filesystem::path dir = std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content";
    engine::Engine world{{dir}};
    std::vector<std::string> logs;

    // ASSERT cannot be used in a function that returns a value, so a null result is only recorded
    // here and still returned. Callers need their own check before dereferencing it.
    engine::Object* Build(const engine::TemplateRef& ref) {
        engine::Object* o = world.Instantiate(ref);
        EXPECT_NE(o, nullptr) << ref.path();
        return o;
    }

private:
    engine::LogSink previous_;
};

TEST_F(PlantContent, EveryRecordMakesACompletePlant) {
    std::vector<std::string> errors;
    auto catalogues = Catalogues::Load(dir, errors);
    // A null result need not come with an error text, hence the guard before errors.front().
    ASSERT_NE(catalogues, nullptr) << (errors.empty() ? "" : errors.front());
    std::set<std::string> kinds;
    for (const auto& record : catalogues->plants.plants) {
        SCOPED_TRACE(record.PlantPrefab.path());
        engine::Object* o = Build(record.PlantPrefab);
        ASSERT_NE(o, nullptr);
        auto* plant = o->GetComponent<BasePlant>();
        ASSERT_NE(plant, nullptr);
        kinds.insert(plant->TypeName());
        // Applied before the health check below, which expects currentHealth to equal the record's
        // value.
        plant->PlantData(record);
        EXPECT_EQ(o->layer, world.layers().NameToLayer("Plants"));
        EXPECT_EQ(o->tag, "Plants");
        EXPECT_NE(o->GetComponent<BaseOder>(), nullptr);
        EXPECT_NE(o->GetComponent<engine::BoxCollider2D>(), nullptr);
        auto* health = o->GetComponent<HealPlants>();
        ASSERT_NE(health, nullptr);
        EXPECT_EQ(health->currentHealth, record.health);
        // The pictures are shown and hidden again and again: none may remove itself.
        for (const engine::ObjRef* p : {&health->shell, &health->ring, &health->powerEffect, &health->speedEffect}) {
            ASSERT_TRUE(*p);
            EXPECT_FALSE((*p)->activeSelf());
            auto* carrier = (*p)->GetComponent<BulletAutoDestroy>();
            ASSERT_NE(carrier, nullptr);
            EXPECT_FALSE(carrier->auto_);
            EXPECT_FALSE(carrier->hasTakenDame);
        }
        for (const engine::TemplateRef* e : {&health->deadEffect, &health->rebonEffect}) {
            engine::Object* effect = Build(*e);
            ASSERT_NE(effect, nullptr);
            // The reverse of the pictures above: these effects are spawned afresh from a template,
            // so their `auto_` flag must be set.
            EXPECT_TRUE(effect->GetComponent<BulletAutoDestroy>()->auto_);
            world.Destroy(effect);
        }
        ASSERT_TRUE(plant->anim);
        // Fatal rather than EXPECT, because entries 0 and 1 are indexed right after.
        ASSERT_EQ(plant->animState.size(), 2u);
        EXPECT_GT(plant->anim->Duration(plant->animState[0]), 0);
        EXPECT_GT(plant->anim->Duration(plant->animState[1]), 0);
        EXPECT_TRUE(plant->sprite);
        for (const engine::TemplateRef* t : {&record.plant, &record.PlantTemp}) {
            engine::Object* figure = Build(*t);
            ASSERT_NE(figure, nullptr);
            EXPECT_NE(figure->GetComponentInChildren<engine::SkeletonAnimation>(), nullptr);
            world.Destroy(figure);
        }

        // A plant that is not a SunShine must be a ShooterPlant; a kind that is neither fails at
        // the assertion in the else branch.
        if (auto* sun = dynamic_cast<SunShine*>(plant)) {
            EXPECT_TRUE(sun->effect);
            EXPECT_FALSE(sun->sunPrefab.empty());
            EXPECT_GT(record.damage, 0) << "the power buff doubles suns only when it raises the damage";
        } else {
            auto* shooter = dynamic_cast<ShooterPlant*>(plant);
            ASSERT_NE(shooter, nullptr);
            ASSERT_TRUE(shooter->start && shooter->end);
            float range = shooter->end->transform.position().x - shooter->start->transform.position().x;
            EXPECT_GT(range, 1.0f);
            // Exact equality is intended: the line of sight must be perfectly level, so start and
            // end need the same height.
            EXPECT_EQ(shooter->end->transform.position().y, shooter->start->transform.position().y);
            EXPECT_LT(shooter->timeBullet, shooter->timeAttack);
            // DefFlower is the one kind whose BulletPrefab is not built here. Its softMuzzle must
            // carry the damage flag instead, which the muzzle check below verifies.
            bool strikes = std::string(plant->TypeName()) == "DefFlower";
            if (!strikes) {
                engine::Object* shot = Build(shooter->BulletPrefab);
                ASSERT_NE(shot, nullptr);
                EXPECT_NE(shot->GetComponent<BulletBase>(), nullptr);
                world.Destroy(shot);
            }
            if (auto* blade = dynamic_cast<BladeLeaf*>(plant)) {
                engine::Object* up = Build(blade->BulletPrefabUp);
                ASSERT_NE(up, nullptr);
                world.Destroy(up);
            } else {
                engine::Object* muzzle = Build(shooter->softMuzzle);
                ASSERT_NE(muzzle, nullptr);
                auto* carrier = muzzle->GetComponent<BulletAutoDestroy>();
                // For DefFlower the muzzle needs a carrier with hasTakenDame set. For the others,
                // either no carrier or a cleared flag passes.
                EXPECT_EQ(carrier && carrier->hasTakenDame, strikes);
                world.Destroy(muzzle);
            }
            if (auto* dual = dynamic_cast<BellDualGunner*>(plant)) {
                EXPECT_TRUE(dual->shoot1 && dual->shoot2);
            }
            if (auto* lob = dynamic_cast<PosionDefFlower*>(plant)) {
                EXPECT_TRUE(lob->Expo);
            }
        }
        world.Destroy(o);
        // One frame runs after each plant is destroyed, so log lines from that step count against
        // the final check too.
        world.Step(1.0f / 60);
    }
    // A set of type names, so records sharing a kind count once. Adding or dropping a kind in the
    // content means changing this number.
    EXPECT_EQ(kinds.size(), 11u);
    // The streamed message is evaluated only on failure, when `logs` has at least one entry, so
    // front() is not called on an empty vector.
    EXPECT_TRUE(logs.empty()) << logs.front();
}

}  // namespace
