/*
 * Checks motions built in code on an Animator: a triggered move and a scale change tied to a flag.
 * SetUp gives both to one object standing at x = 1, and the tests set triggers or flags, step the
 * engine and read the transform back. Time passes only through Step, and timeScale decides how
 * much of it the motions see.
 */
#include "engine/Animator.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

struct AnimatorWorld : testing::Test {
    engine::Engine e{{std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content"}};
    // Members are built in this order: the object needs the engine, and the animator needs the
    // object.
    engine::Object* o = e.CreateObject("Camera");
    engine::Animator* anim = o->AddComponent<engine::Animator>();
    void SetUp() override {
        engine::Animator::Motion left;
        left.trigger = "left";
        left.move = true;
        left.position = {3, 0, -10};
        left.duration = 1;
        left.ease = engine::Ease::Linear;
        engine::Animator::Motion show;
        show.flag = "show";
        show.scaleTo = true;
        show.scale = {2, 2};
        // With no duration the scale is reached within the next step.
        show.duration = 0;
        anim->motions = {left, show};
        o->transform.localPosition = {1, 0, -10};
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step(1.0f / 60);
    }
};

TEST_F(AnimatorWorld, ATriggerMovesTheObjectOverItsDurationAndAnotherStartsFromWhereItIs) {
    anim->SetTrigger("nothing");
    Run(0.5);
    EXPECT_FLOAT_EQ(o->transform.localPosition.x, 1);
    anim->SetTrigger("left");
    Run(0.5);
    // Half of the way from 1 to the absolute target 3.
    EXPECT_NEAR(o->transform.localPosition.x, 2, 0.02);
    e.timeScale = 0;  // scaled motions wait while the game is paused
    Run(0.5);
    EXPECT_NEAR(o->transform.localPosition.x, 2, 0.02);
    e.timeScale = 1;
    anim->SetTrigger("left");  // restarts from the current pose
    Run(1.0);
    EXPECT_FLOAT_EQ(o->transform.localPosition.x, 3);
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(AnimatorWorld, AFlagStartsItsMotionOnlyWhenItChanges) {
    anim->SetBool("show", true);
    e.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(o->transform.localScale.x, 2);
    // Put back by hand, so a motion started again by the repeated flag would show as 2.
    o->transform.localScale = {1, 1};
    anim->SetBool("show", true);
    e.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(o->transform.localScale.x, 1);
    EXPECT_TRUE(anim->GetBool("show"));
    EXPECT_FALSE(anim->GetBool("other"));
}

}  // namespace
