/*
 * Steps a real engine at 60 frames a second over a throwaway content directory and checks what an
 * Animator does to its object and to the children below. Motions come from a prefab with key
 * frames or from Motion values built in the test. A trigger or flag starts one, Run lets time
 * pass, and the pose, sprite alpha or skeleton track is compared with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

struct AnimatorClips : testing::Test {
    // The process id and test name keep runs side by side from sharing, and deleting, one
    // another's files.
    fs::path dir = fs::temp_directory_path() / ("lanehold_anim_" + std::to_string(::getpid()) + "_" +
                                                testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<Engine> e;
    void SetUp() override {
        fs::create_directories(dir / "skeletons");
        fs::create_directories(dir / "Prefabs");
        std::ofstream(dir / "skeletons/fig.json") << R"({"bones": [{"name": "root"}],
            "animations": {"idle": {"duration": 1}, "shoot": {"duration": 0.4}}})";
        e = std::make_unique<Engine>(Engine::Config{dir});
    }
    void TearDown() override {
        // The engine goes first, while the content directory it was given still exists.
        e.reset();
        fs::remove_all(dir);
    }
    void Run(double seconds) {
        // Rounds to the nearest frame, so a product landing just under 6 still gives 6 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e->Step(kDt);
    }
};

TEST_F(AnimatorClips, TemplateClipShakesAroundWhereTheObjectStandsAndEndsThere) {
    std::ofstream(dir / "Prefabs/Icon.json") << R"({"name": "Icon", "components": [
        {"type": "Animator", "motions": [
          {"trigger": "shake", "duration": 0.4, "rotationKeys": [
             {"time": 0, "x": 0, "curve": "easeOut"}, {"time": 0.1, "x": 10}, {"time": 0.3, "x": -10}, {"time": 0.4, "x": 0}]},
          {"trigger": "bob", "duration": 1, "loop": true, "positionKeys": [{"time": 0, "y": 0}, {"time": 0.5, "y": 0.2}, {"time": 1, "y": 0}],
           "scaleKeys": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 2, "y": 0.5}, {"time": 1, "x": 1, "y": 1}]}]}]})";
    Object* o = e->Instantiate(TemplateRef("Prefabs/Icon"), {1, 2, 0}, 5);
    ASSERT_NE(o, nullptr);
    auto* a = o->GetComponent<Animator>();
    a->SetTrigger("shake");
    Run(0.1);
    // Keys add to the rotation the object was placed with: 5 + 10 at the 0.1 s key. At 0.2 s the
    // clip is half way from 10 to -10, so it adds 0.
    EXPECT_NEAR(o->transform.localRotation, 15, 1e-3);
    Run(0.1);
    EXPECT_NEAR(o->transform.localRotation, 5, 1e-3);
    Run(0.5);
    EXPECT_NEAR(o->transform.localRotation, 5, 1e-4);
    EXPECT_FALSE(a->IsPlaying());
    a->SetTrigger("bob");
    Run(1.5);  // loops: half way through its second round
    // The y key adds 0.2 to the starting 2; x has no offset and stays at 1.
    EXPECT_NEAR(o->transform.localPosition.y, 2.2f, 1e-3);
    EXPECT_NEAR(o->transform.localScale.x, 2, 1e-3);
    EXPECT_NEAR(o->transform.localPosition.x, 1, 1e-6);
    EXPECT_TRUE(a->IsPlaying());
}

TEST_F(AnimatorClips, FadeReachesEveryRendererBelowAndKeepsTheirOwnAlpha) {
    Object* panel = e->CreateObject("panel");
    Object* child = e->CreateObject("child", panel);
    auto* r1 = panel->AddComponent<SpriteRenderer>();
    auto* r2 = child->AddComponent<SpriteRenderer>();
    r2->color.a = 0.5f;
    auto* a = panel->AddComponent<Animator>();
    Animator::Motion hide;
    hide.flag = "show";
    hide.value = false;
    hide.fade = true;
    hide.alpha = 0;
    hide.duration = 0.5f;
    hide.ease = Ease::Linear;
    Animator::Motion show = hide;
    show.value = true;
    show.alpha = 1;
    a->motions = {hide, show};
    // The flag was not set before, and a first set to false still starts the hide motion.
    a->SetBool("show", false);
    Run(0.25);
    EXPECT_NEAR(r1->color.a, 0.5f, 0.02);
    // The fade is a factor on the renderer's own alpha: 0.5 * 0.5 half way through.
    EXPECT_NEAR(r2->color.a, 0.25f, 0.01);
    Run(0.5);
    EXPECT_FLOAT_EQ(r1->color.a, 0);
    a->SetBool("show", true);
    Run(0.6);
    EXPECT_FLOAT_EQ(r1->color.a, 1);
    // The child's 0.5 survives having been faded to 0, so it is remembered apart from the colour.
    EXPECT_FLOAT_EQ(r2->color.a, 0.5f);
    EXPECT_FLOAT_EQ(a->alpha(), 1);
}

TEST_F(AnimatorClips, TriggerPlaysTheSkeletonAnimationBelow) {
    Object* root = e->CreateObject("figure");
    Object* body = e->CreateObject("body", root);
    auto* s = body->AddComponent<SkeletonAnimation>();
    s->skeleton = "skeletons/fig";
    s->animation = "idle";
    auto* a = root->AddComponent<Animator>();
    Animator::Motion play;
    play.trigger = "play";
    play.skeleton = "shoot";
    play.track = 10;
    a->motions = {play};
    a->SetTrigger("play");
    // The trigger takes effect at once, before a Step, and track 10 leaves the idle on track 0
    // alone.
    EXPECT_EQ(s->CurrentAnimation(10), "shoot");
    EXPECT_EQ(s->CurrentAnimation(0), "idle");
    Run(0.5);
    EXPECT_EQ(s->CurrentAnimation(10), "");
}

}  // namespace
