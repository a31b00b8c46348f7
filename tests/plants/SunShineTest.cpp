/*
 * Checks when a SunShine plant makes suns, where it sends them, and how buffs, the template's
 * fraction and death change that. The fixture adds a plant skeleton and a sun template to the
 * private content folder, and Make assembles and plants a SunShine from them. Tests then advance
 * the scaled clock and look up suns by object name, reading creation times from the RowProbe on
 * each. The expected times add up a 2 s start-up, the record's delay and the fraction of the
 * produce animation.
 */
#include <gtest/gtest.h>

#include "PlantFixture.h"
#include "lane/Sun.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "plants/SunShine.h"

using namespace planttest;

namespace {

class SunShineTest : public PlantWorld {
protected:
    void SetUp() override {
        PlantWorld::SetUp();
        // `produce` lasts exactly 1 s, so a fraction reads directly as seconds: 0.6 gives a
        // timeBullet of 0.6.
        Write("skeletons/sunplant.json", R"({"bones": [{"name": "root"}], "slots": [],
            "animations": {"idle": {"duration": 1.5}, "produce": {"duration": 1.0}}})");
        Write("Prefabs/TestSun.json", R"({"name": "TestSun", "components": [{"type": "Sun", "timeDelay": 1000},
            {"type": "RowProbe"}]})");
    }
    // All fields are set while the plant is still inactive, because Plant applies the record and
    // activates it. It stands at (2, 0.25), the target the sun tests compare against.
    SunShine* Make(float delay, float fraction = 0.6f) {
        auto* s = BuildPlant<SunShine>(1);
        s->anim->skeleton = "skeletons/sunplant";
        s->animState = {"idle", "produce"};
        s->sunPrefab = engine::TemplateRef("Prefabs/TestSun");
        s->timeBulletPecent = fraction;
        engine::Object* glow = Child(&s->gameObject(), "glow");
        glow->AddComponent<engine::SpriteRenderer>();
        glow->SetActive(false);
        s->effect = glow;
        return Plant(s, Record(100, 10, delay), {2, 0.25f, 0});
    }
    std::vector<Sun*> Suns() const {
        std::vector<Sun*> out;
        for (auto* o : Named("TestSun")) out.push_back(o->GetComponent<Sun>());
        return out;
    }
    // Tests take entry 0 as the earliest sun, so this relies on the world listing objects in
    // creation order.
    std::vector<double> SunTimes() const {
        std::vector<double> t;
        for (auto* o : Named("TestSun")) t.push_back(o->GetComponent<RowProbe>()->createdAt);
        return t;
    }
};

// With a delay of 10 the first sun is due at 2 + 10 + 0.6 = 12.6 s. Later ones follow after a full
// cycle, the 10 s delay plus the 1 s animation, which gives 11 s.
TEST_F(SunShineTest, FirstSunAfterStartUpReloadAndFractionThenOneEveryCycle) {
    auto* s = Make(10);
    EXPECT_FLOAT_EQ(s->timeBullet, 0.6f);
    EXPECT_EQ(s->timer, 0);  // not preset, unlike the shooters
    RunUntil(12.5);
    EXPECT_TRUE(Suns().empty());
    RunUntil(12.6 + 2 * kDt);
    ASSERT_EQ(Suns().size(), 1u);
    EXPECT_NEAR(SunTimes()[0], 12.6, 2 * kDt);
    Sun* sun = Suns()[0];
    EXPECT_FLOAT_EQ(sun->moveToX, 2);
    EXPECT_FLOAT_EQ(sun->moveToY, 0.25f);
    RunUntil(12.6 + 11 + 3 * kDt);
    ASSERT_EQ(SunTimes().size(), 2u);
    EXPECT_NEAR(SunTimes()[1] - SunTimes()[0], 11, 3 * kDt);
}

TEST_F(SunShineTest, GlowShowsInFrontOfThePlantWhileProducing) {
    auto* s = Make(1);
    s->anim->meshRenderer()->sortingOrder = 17;
    while (!s->check) Step();
    EXPECT_TRUE(s->effect->activeSelf());
    // One above the 17 given to the plant's mesh.
    EXPECT_EQ(s->effect->GetComponent<engine::SpriteRenderer>()->sortingOrder, 18);
    EXPECT_EQ(s->anim->CurrentAnimation(0), "produce");
    RunUntil(Now() + s->timeAttack + kDt);
    EXPECT_FALSE(s->effect->activeSelf());
    EXPECT_EQ(s->anim->CurrentAnimation(0), "idle");
}

TEST_F(SunShineTest, ThePowerBuffMakesASecondSunBesideAndBelow) {
    auto* s = Make(1);
    s->gameObject().GetComponent<HealPlants>()->BuffPower();
    RunUntil(2 + 1 + 0.6 + 2 * kDt);
    auto suns = Suns();
    ASSERT_EQ(suns.size(), 2u);
    EXPECT_FLOAT_EQ(suns[0]->moveToY, 0.25f);
    EXPECT_FLOAT_EQ(suns[1]->moveToY, 0.25f - 0.3f);
    // The second sun may land up to 0.5 to either side, so only the distance is checked; its
    // height is fixed at 0.25 - 0.3 = -0.05.
    EXPECT_LE(std::abs(suns[1]->moveToX - 2), 0.5f);
}

// The buff takes a delay of 1 down to a reload of 0, leaving a cycle of the 1 s animation plus one
// frame, about 1.017 s.
TEST_F(SunShineTest, SpeedBuffedFromOneSecondProducesAgainRightAfterEachAnimation) {
    auto* s = Make(1);
    s->gameObject().GetComponent<HealPlants>()->BuffSpeed();
    EXPECT_EQ(s->timeReload, 0);
    RunUntil(8);
    auto t = SunTimes();
    ASSERT_GE(t.size(), 3u);
    for (size_t i = 1; i < t.size(); ++i) EXPECT_NEAR(t[i] - t[i - 1], s->timeAttack + kDt, 1.5 * kDt);
}

TEST_F(SunShineTest, ATemplateFractionMovesTheMomentTheSunIsMade) {
    auto* s = Make(1, 0.25f);
    RunUntil(2 + 1 + 0.25 + 2 * kDt);
    EXPECT_EQ(Suns().size(), 1u);
    EXPECT_FLOAT_EQ(s->timeBullet, 0.25f);
}

TEST_F(SunShineTest, AProductionUnderWayWhenThePlantDiesStillMakesItsSun) {
    auto* s = Make(1);
    while (!s->check) Step();
    // The damage equals the full health of 100 that Make gives, so one hit kills. Production has
    // just begun, so its sun is still up to 0.6 s away.
    s->gameObject().GetComponent<HealPlants>()->TakenDamage(100);
    EXPECT_EQ(s->PlantState(), BasePlant::State::Death);
    RunUntil(Now() + 0.6 + kDt);
    EXPECT_EQ(Suns().size(), 1u);
}

}  // namespace
