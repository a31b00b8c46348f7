#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

struct RenderComponents : testing::Test {
    Engine e{{std::filesystem::temp_directory_path()}};
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step(kDt);
    }
};

TEST_F(RenderComponents, CameraMapsWorldAndScreenBothWays) {
    EXPECT_EQ(Camera::Main(e), nullptr);
    Object* other = e.CreateObject("Other");
    other->AddComponent<Camera>();
    Object* o = e.CreateObject("Main Camera");
    o->tag = "MainCamera";
    auto* cam = o->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(e), cam);
    cam->orthographicSize = 3.6f;  // 100 px per unit
    o->transform.localPosition = {1, -0.5f, -10};
    Vec2 centre = cam->WorldToScreen({1, -0.5f, 0});
    EXPECT_FLOAT_EQ(centre.x, 640);
    EXPECT_FLOAT_EQ(centre.y, 360);
    Vec2 p = cam->WorldToScreen({2, 0.5f, 0});  // right and up: screen y grows downwards
    EXPECT_FLOAT_EQ(p.x, 740);
    EXPECT_FLOAT_EQ(p.y, 260);
    Vec3 back = cam->ScreenToWorld({123, 456});
    Vec2 again = cam->WorldToScreen(back);
    EXPECT_NEAR(again.x, 123, 1e-3);
    EXPECT_NEAR(again.y, 456, 1e-3);
    o->SetActive(false);
    EXPECT_EQ(Camera::Main(e), other->GetComponent<Camera>());
}

TEST_F(RenderComponents, ParticlesBurstEmitAtTheirRateFallAndDie) {
    Object* o = e.CreateObject("fx");
    o->transform.localPosition = {2, 1, 0};
    auto* ps = o->AddComponent<ParticleSystem>();  // plays on wake with the defaults
    ps->Stop();
    ps->Clear();
    ps->burst = 5;
    ps->rate = 30;
    ps->lifetime = 0.5f;
    ps->speed = 0;
    ps->gravity = 4;
    ps->loop = false;
    ps->duration = 1;
    ps->Play();
    EXPECT_EQ(ps->particles().size(), 5u);
    EXPECT_EQ(ps->particles()[0].position.x, 2);
    Run(0.25);
    // The burst has fallen g t^2 / 2 (stepped), and the rate has added about 30 * 0.25.
    EXPECT_NEAR(ps->particles()[0].position.y, 1 - 0.5f * 4 * 0.25f * 0.25f, 0.02);
    EXPECT_NEAR(static_cast<float>(ps->particles().size()), 5 + 7.5f, 1.5f);
    Run(0.35);  // the burst is over its life; emission goes on
    EXPECT_NEAR(static_cast<float>(ps->particles().size()), 30 * 0.5f, 1.5f);
    Run(1.0);  // emission stopped after one round, the last ones died
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->IsAlive());
    // A full emitter never grows past its cap; time scale 0 freezes it.
    ps->maxParticles = 10;
    ps->burst = 50;
    ps->Play();
    EXPECT_EQ(ps->particles().size(), 10u);
    e.timeScale = 0;
    float y = ps->particles()[0].position.y;
    Run(0.5);
    EXPECT_EQ(ps->particles()[0].position.y, y);
}

TEST_F(RenderComponents, ParticlesLeaveTheGameRandomNumbersAlone) {
    Engine quiet{{std::filesystem::temp_directory_path()}};
    Object* o = e.CreateObject("fx");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->burst = 20;
    ps->spread = 180;
    ps->speedRandom = 1;
    ps->Play();
    Run(1);
    EXPECT_EQ(e.random().Range(0, 1000000), quiet.random().Range(0, 1000000));
}

}  // namespace
