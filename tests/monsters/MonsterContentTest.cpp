/*
 * Walks through the monster records of the shipped content and builds each ordinary kind, together
 * with the hit object it strikes with. For each it checks components, animations and, if it
 * carries one, the pictures of its shield. A log sink set up by the fixture gathers messages over
 * the whole run, and the test ends by requiring that there were none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "monsters/MonterBase.h"
#include "monsters/MonterHealth.h"
#include "monsters/Movement.h"
#include "monsters/Seld.h"
#include "projectiles/MonterAttack.h"

namespace {

// The shipped monster kinds build, animate and strike without a single log line.
class MonsterContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine member is built before SetUp runs, so lines logged by its constructor are not
        // collected.
        previous_ = engine::SetLogSink([this](std::string_view line) { logs.emplace_back(line); });
    }
    // Runs even after a failed ASSERT, so the sink, which refers to this fixture, is gone before
    // the fixture is.
    void TearDown() override { engine::SetLogSink(previous_); }
    engine::Engine engine{{std::string(LANEHOLD_SOURCE_DIR) + "/content"}};
    std::vector<std::string> logs;

private:
    engine::LogSink previous_;
};

TEST_F(MonsterContent, EveryOrdinaryKindIsComplete) {
    const nlohmann::json* file = engine.resources().LoadJson("data/monsters");
    ASSERT_NE(file, nullptr);
    int kinds = 0;
    for (const auto& record : (*file)["monters"]) {
        if (record["type"] != "Monter") continue;
        ++kinds;
        std::string prefab = record["prefab"];
        // Adds the prefab to each failure message in this pass, since all kinds share the same
        // checks.
        SCOPED_TRACE(prefab);
        engine::Object* o = engine.Instantiate(engine::TemplateRef(prefab));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->layer, engine.layers().NameToLayer("Zombies"));
        EXPECT_EQ(o->tag, "Zombies");
        auto* m = o->GetComponent<MonterBase>();
        ASSERT_NE(m, nullptr);
        // Asserted, not just expected, because the checks below dereference it.
        ASSERT_TRUE(m->anim);
        ASSERT_EQ(m->animState.size(), 4u);
        for (const auto& a : m->animState) EXPECT_TRUE(m->anim->HasAnimation(a)) << a;
        EXPECT_GT(m->timeAttackAnimation, 0);
        EXPECT_TRUE(m->RayStart && m->RayEnd && m->HitPostion);
        EXPECT_NE(o->GetComponent<MonterHealth>(), nullptr);
        EXPECT_NE(o->GetComponent<engine::BoxCollider2D>(), nullptr);
        ASSERT_NE(o->GetComponent<Movement>(), nullptr);
        EXPECT_EQ(o->GetComponent<Movement>()->style, Movement::Style::Enemy);
        EXPECT_NE(m->anim->Pose(), nullptr);
        engine::Object* hit = engine.Instantiate(m->HitPrefab);
        ASSERT_NE(hit, nullptr);
        EXPECT_NE(hit->GetComponent<MonterAttack>(), nullptr);
        if (auto* shield = o->GetComponentInChildren<Seld>()) {
            // Every wear picture exists in the shield's slot.
            const char* expected[] = {"zombie_0014_Layer-5", "", "", "", ""};
            // Full health keeps the first picture, and each lower share selects the next entry of
            // the list: 0.6 is index 2 and expects entry 1.
            float pecent[] = {1.0f, 0.8f, 0.6f, 0.3f, 0.1f};
            for (int i = 0; i < 5; ++i) {
                shield->PecentSeld(pecent[i]);
                // PecentSeld sets the share and UpdateSeld then brings the slot up to date, so
                // both are needed before reading it.
                shield->UpdateSeld();
                std::string want = i == 0 ? expected[0] : shield->seldCraftAttackment.at(static_cast<size_t>(i - 1));
                EXPECT_EQ(shield->skeletonAnimation->Attachment(shield->seldSlot), want);
            }
        }
        engine.Destroy(o);
        engine.Destroy(hit);
        // Lets some frames pass after the destruction, so messages from those frames count too,
        // before the next kind is built.
        for (int i = 0; i < 10; ++i) engine.Step(1.0f / 60);
    }
    // Keeps the test from passing when the loop finds few or no matching records.
    EXPECT_GE(kinds, 4);
    EXPECT_TRUE(logs.empty()) << logs.front();
}

}  // namespace
