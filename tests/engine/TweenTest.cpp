/*
 * Easing curves are checked first as pure functions of a 0..1 progress, then tweens and sequences
 * are driven through Engine::Step with fixed frame lengths, so the progress after a given number
 * of frames can be worked out by hand. A tween is only set up when it is made; its values move and
 * its callbacks run while the engine steps, or when it is completed by hand. The fixture shares
 * one engine, object and canvas group within a test, while the table tests build a new engine per
 * case so that frame counts and values start afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

struct EaseFamily {
    Ease in, out, inOut;
    // True where the curve leaves 0..1 on its way; the range, monotony and half-size checks are
    // skipped for these families.
    bool overshoots;
};

const EaseFamily kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine, false},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, false},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, false},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, false},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, false},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, false},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, false},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack, true},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, true},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, false},
};

// Every family: exact ends, In mirrors Out, InOut is In then Out at half size, and the plain ones
// never leave 0..1 nor go back.
TEST(EaseCurves, FamiliesAreConsistent) {
    for (const auto& f : kFamilies) {
        for (Ease e : {f.in, f.out, f.inOut}) {
            // Exact comparison, not a tolerance: a finished tween must land on its target value.
            // Progress outside 0..1 is clamped to the nearer end.
            EXPECT_EQ(EaseValue(e, 0), 0.0f) << static_cast<int>(e);
            EXPECT_EQ(EaseValue(e, 1), 1.0f) << static_cast<int>(e);
            EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
            EXPECT_EQ(EaseValue(e, 2), 1.0f);
        }
        float prev = 0;
        for (int i = 1; i < 100; ++i) {
            float t = static_cast<float>(i) / 100;
            EXPECT_NEAR(EaseValue(f.in, t), 1 - EaseValue(f.out, 1 - t), 2e-4f) << static_cast<int>(f.in) << " t=" << t;
            // The first half of InOut is In at double speed and half height, the second half is
            // Out squeezed the same way. For the quadratic family, t = 0.25 gives 0.25 / 2 = 0.125
            // and t = 0.75 gives 0.5 + 0.75 / 2 = 0.875.
            float half = t < 0.5f ? EaseValue(f.in, 2 * t) / 2 : 0.5f + EaseValue(f.out, 2 * t - 1) / 2;
            // The two-sided Back and Elastic use their own constants; compare shape only for the rest.
            if (!f.overshoots) {
                EXPECT_NEAR(EaseValue(f.inOut, t), half, 2e-3f) << static_cast<int>(f.inOut) << " t=" << t;
            }
            // InBounce stays within 0..1 but falls back between its bounces, so it cannot pass a
            // check that values never decrease.
            if (!f.overshoots && f.in != Ease::InBounce) {
                float v = EaseValue(f.in, t);
                // The small slack allows for float rounding between neighbouring samples.
                EXPECT_GE(v, prev - 1e-6f);
                EXPECT_LE(v, 1.0f);
                prev = v;
            }
        }
    }
}

// Pins single points that the symmetry checks cannot: OutQuint at 0.5 is 1 - 0.5^5 = 0.96875,
// InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and OutBounce first touches 1 at t = 1 / 2.75.
TEST(EaseCurves, KnownValues) {
    struct Case {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::OutQuint, 0.5f, 0.96875f},       {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutExpo, 0.5f, 0.96875f},
    };
    for (auto& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease);
    // Back and Elastic overshoot the target on the way.
    float backMax = 0, elasticMax = 0;
    for (int i = 0; i <= 100; ++i) {
        backMax = std::max(backMax, EaseValue(Ease::OutBack, i / 100.0f));
        elasticMax = std::max(elasticMax, EaseValue(Ease::OutElastic, i / 100.0f));
    }
    // The peak has to pass the target by more than 5 percent, far beyond what rounding could
    // produce.
    EXPECT_GT(backMax, 1.05f);
    EXPECT_GT(elasticMax, 1.05f);
}

class Tweens : public ::testing::Test {
protected:
    // Declaration order matters: the object is created by the engine and the group is added to the
    // object, so each initializer needs the member before it.
    Engine engine{{std::filesystem::temp_directory_path()}};
    Object* obj = engine.CreateObject("o");
    CanvasGroup* group = obj->AddComponent<CanvasGroup>();
    void Steps(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
};

TEST_F(Tweens, FadeFollowsFramesAndCompletesOnce) {
    group->alpha = 0;
    int completed = 0;
    Tween t = tweens::Fade(*group, 1, 0.3f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_EQ(group->alpha, 0);  // nothing moves before the next frame
    // 9 frames of 1/60 s are 0.15 s, half of the 0.3 s fade; the next 9 reach its end exactly, so
    // completion is due on frame 18 and not one later.
    Steps(9);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    EXPECT_EQ(completed, 0);
    Steps(9);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Steps(5);
    EXPECT_EQ(completed, 1);
    // A completed tween leaves the manager as well as turning its handle inactive.
    EXPECT_EQ(engine.tweens().Count(), 0);
}

class Spawner : public Component {
public:
    ENGINE_COMPONENT_TYPE(TweenTestSpawner)
    CanvasGroup* group = nullptr;
    // Limits the component to one fade; without it each frame would start another on the same
    // alpha.
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        tweens::Fade(*group, 0, 1).SetEase(Ease::Linear);
    }
};

TEST_F(Tweens, TweenMadeDuringAFrameStartsInTheNext) {
    auto* s = obj->AddComponent<Spawner>();
    s->group = group;
    Steps(1);
    // The fade was made during this frame's update, so it has not advanced yet. The second step
    // moves it by one frame, from 1 to 1 - 1/60.
    EXPECT_EQ(group->alpha, 1.0f);
    Steps(1);
    EXPECT_NEAR(group->alpha, 1 - kDt, 1e-5f);
}

// The panel pop-in: alpha fade joined with a three-step scale sequence, all on unscaled time.
TEST_F(Tweens, SequenceAppendJoinAndCallbacks) {
    obj->transform.localScale = {0, 0};
    group->alpha = 0;
    std::vector<std::string> log;
    Sequence s = tweens::NewSequence(engine);
    // Append places a step at the current end, Join starts it with the step appended before, and
    // Insert takes an absolute time. Here the scales run over 0-0.1, 0.1-0.22 and 0.22-0.32 s, the
    // move over 0-0.05 s, the fade over 0-0.3 s, and the "mid" callback sits at 0.22 s.
    s.Append(tweens::Scale(obj->transform, 1.5f, 0.1f).SetEase(Ease::Linear))
        .Join(tweens::LocalMoveX(obj->transform, 4, 0.05f).SetEase(Ease::Linear))
        .Append(tweens::Scale(obj->transform, 0.8f, 0.12f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("mid@" + std::to_string(engine.frameCount())); })
        .Append(tweens::Scale(obj->transform, 1.0f, 0.1f).SetEase(Ease::Linear))
        .Insert(0, tweens::Fade(*group, 1, 0.3f).SetEase(Ease::Linear))
        .InsertCallback(0, [&] { log.push_back("start"); });
    s.SetUnscaled().OnComplete([&] { log.push_back("done"); });
    // The appended scales add up to 0.1 + 0.12 + 0.1; the joined move and inserted fade end
    // earlier and do not lengthen the sequence.
    EXPECT_NEAR(s.Duration(), 0.32f, 1e-6f);
    // Scaled time stands still from here on, so any progress below proves that the unscaled
    // setting reaches the steps inside the sequence.
    engine.timeScale = 0;
    Steps(3);  // 0.05 s
    EXPECT_NEAR(obj->transform.localScale.x, 0.75f, 1e-4f);
    EXPECT_NEAR(obj->transform.localPosition.x, 4.0f, 1e-4f);
    EXPECT_NEAR(group->alpha, 0.05f / 0.3f, 1e-4f);
    Steps(3);  // 0.1: first step done; the next starts from 1.5
    EXPECT_NEAR(obj->transform.localScale.x, 1.5f, 1e-4f);
    Steps(4);  // 0.1667: a little over half of 1.5 -> 0.8
    EXPECT_NEAR(obj->transform.localScale.x, 1.5f - 0.7f * (0.0667f / 0.12f), 2e-3f);
    Steps(10);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(obj->transform.localScale.x, 1.0f);
    // "start" was added last but comes first, as callbacks run by their time. 0.22 s is 13.2
    // frames, so "mid" falls on frame 14; 0.32 s is 19.2 frames, so "done" falls on frame 20, the
    // last one stepped.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "mid@14", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, OneLongFrameRunsEveryStepInOrder) {
    obj->transform.localScale = {0, 0};
    std::vector<float> seen;
    Sequence s = tweens::NewSequence(engine);
    s.Append(tweens::Scale(obj->transform, 1.5f, 0.1f))
        .AppendCallback([&] { seen.push_back(obj->transform.localScale.x); })
        .AppendInterval(0.2f)
        .Append(tweens::Scale(obj->transform, 0.8f, 0.12f))
        .AppendCallback([&] { seen.push_back(obj->transform.localScale.x); });
    EXPECT_NEAR(s.Duration(), 0.42f, 1e-6f);
    // One 5 s frame covers the whole 0.42 s. Each callback must still see the exact end value of
    // the scale before it, not the final state of the sequence.
    Steps(1, 5.0f);
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 0.8f}));
    EXPECT_FALSE(s.IsActive());
}

// Restart begins each loop at 1 again, Yoyo runs odd-numbered repeats backwards. Two Yoyo loops at
// 1.25 s are 0.25 s into the way back, so 2 - 0.25 = 1.75, and they finish at 1, where they
// started. At 101.5 s the endless one has done 101 loops and is halfway back, at 1.5.
TEST_F(Tweens, LoopsRestartYoyoAndEndless) {
    struct Case {
        int loops;
        LoopType type;
        float at;        // seconds after the start
        float expected;  // scale x, linear 1 -> 2 over 1 s
        bool active;
    } cases[] = {
        {3, LoopType::Restart, 1.5f, 1.5f, true},  {3, LoopType::Restart, 3.5f, 2.0f, false},
        {2, LoopType::Yoyo, 1.25f, 1.75f, true},   {2, LoopType::Yoyo, 2.5f, 1.0f, false},
        {-1, LoopType::Yoyo, 2.25f, 1.25f, true},  {-1, LoopType::Yoyo, 101.5f, 1.5f, true},
        {-1, LoopType::Restart, 7.25f, 1.25f, true},
    };
    for (auto& c : cases) {
        Engine e{{std::filesystem::temp_directory_path()}};
        Object* o = e.CreateObject("o");
        int steps = 0;
        Tween t = tweens::Scale(o->transform, 2, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete(
            [&] { ++steps; });
        // A quarter second is exact in binary, so the frame times add up without rounding; the 0.5
        // rounds to the nearest whole count, such as 14 frames for 3.5 s.
        int frames = static_cast<int>(c.at / 0.25f + 0.5f);
        for (int i = 0; i < frames; ++i) e.Step(0.25f);
        EXPECT_NEAR(o->transform.localScale.x, c.expected, 1e-4f) << c.loops << " at " << c.at;
        EXPECT_EQ(t.IsActive(), c.active) << c.loops << " at " << c.at;
        // The loop count is compared only for tweens that have ended; the last loop counts as a
        // step too.
        if (c.loops > 0 && !c.active) {
            EXPECT_EQ(steps, c.loops);
        }
    }
}

// Delays, loop ends and the end itself come on the frame whose time reaches them, also after thousands
// of frames whose length is no binary fraction.
TEST_F(Tweens, DelayLoopsAndEndFallOnTheFramesTheyName) {
    // Frames are (delay + n * duration) / dt. At 1/60 s a delay of 1.2 s takes 72 frames and each
    // 0.7 s loop 42, giving 114, 156 and 198.
    struct Case {
        double dt;
        float delay, duration;
        int loops;
        std::vector<uint64_t> stepFrames;  // frames that complete a loop, the last one completing the tween
    } cases[] = {
        {0.01, 2.5f, 10, 1, {1250}},
        {0.02, 0, 0.3f, 4, {15, 30, 45, 60}},
        {1.0 / 60, 1.2f, 0.7f, 3, {114, 156, 198}},
        {1.0 / 64, 0.25f, 12.5f, 1, {816}},
    };
    for (const Case& c : cases) {
        Engine e{{std::filesystem::temp_directory_path()}};
        Object* o = e.CreateObject("o");
        std::vector<uint64_t> steps;
        uint64_t completed = 0;
        tweens::Scale(o->transform, 2, c.duration)
            .SetDelay(c.delay)
            .SetLoops(c.loops, LoopType::Restart)
            .OnStepComplete([&] { steps.push_back(e.frameCount()); })
            .OnComplete([&] { completed = e.frameCount(); });
        // The five extra frames expose an end that comes late or a loop that is reported again.
        for (uint64_t f = 0; f < c.stepFrames.back() + 5; ++f) e.Step(c.dt);
        EXPECT_EQ(steps, c.stepFrames) << "dt " << c.dt;
        EXPECT_EQ(completed, c.stepFrames.back()) << "dt " << c.dt;
    }
}

TEST_F(Tweens, PauseAndResumeByTagAlsoAtTimeScaleZero) {
    Object* other = engine.CreateObject("other");
    tweens::Scale(obj->transform, 2, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetUnscaled().SetTag("btnAnime");
    tweens::LocalMoveX(obj->transform, 10, 1).SetEase(Ease::Linear).SetUnscaled().SetTag("btnAnime");
    tweens::LocalMoveX(other->transform, 10, 1).SetEase(Ease::Linear).SetUnscaled();
    Tween scaled = tweens::LocalMoveY(other->transform, 10, 1).SetEase(Ease::Linear);
    engine.timeScale = 0;
    Steps(15);  // 0.25 s of real time
    EXPECT_NEAR(obj->transform.localScale.x, 1.25f, 1e-4f);
    EXPECT_EQ(other->transform.localPosition.y, 0.0f);  // scaled time stands still
    // Pause, Play and Kill return how many tweens carried the tag: the scale and the x move of the
    // first object, not the two untagged ones.
    EXPECT_EQ(engine.tweens().Pause("btnAnime"), 2);
    EXPECT_EQ(engine.tweens().PlayingCount("btnAnime"), 0);
    Steps(15);
    EXPECT_NEAR(obj->transform.localScale.x, 1.25f, 1e-4f);
    EXPECT_NEAR(obj->transform.localPosition.x, 2.5f, 1e-3f);
    // The untagged move ran on through the pause, 30 frames or half of its second.
    EXPECT_NEAR(other->transform.localPosition.x, 5.0f, 1e-3f);
    EXPECT_EQ(engine.tweens().Play("btnAnime"), 2);
    Steps(15);  // resumes where it stopped, no jump
    EXPECT_NEAR(obj->transform.localScale.x, 1.5f, 1e-4f);
    EXPECT_NEAR(obj->transform.localPosition.x, 5.0f, 1e-3f);
    engine.timeScale = 1;
    Steps(15);
    EXPECT_NEAR(other->transform.localPosition.y, 2.5f, 1e-3f);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(engine.tweens().Kill("btnAnime"), 2);
    EXPECT_EQ(engine.tweens().Count("btnAnime"), 0);
    // By now the untagged unscaled move has had 60 frames and completed, so the scaled y move is
    // the one tween left.
    EXPECT_EQ(engine.tweens().Count(), 1);
}

TEST_F(Tweens, DestroyedTargetStopsWithoutCallingBack) {
    bool completed = false, killed = false, sequenceDone = false;
    tweens::Fade(*group, 0, 1).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    // A sequence has no target of its own: it plays on without the part that lost its object.
    Sequence s = tweens::NewSequence(engine);
    s.Append(tweens::LocalMoveX(obj->transform, 5, 0.5f)).AppendCallback([&] { sequenceDone = true; });
    // The object goes after 10 frames, and 60 more follow: enough for the 1 s fade and the 0.5 s
    // move to have ended, so a missing completion is not just a matter of time.
    Steps(10);
    engine.Destroy(obj);
    Steps(60);  // the object is freed; the tweens must not touch it
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_TRUE(sequenceDone);
    EXPECT_EQ(engine.tweens().Count(), 0);
}

TEST_F(Tweens, KillCompleteRelativeAndReentrantCallbacks) {
    obj->transform.localRotation = 100;
    // The wheel: turn by a relative amount and come to rest at start + amount.
    Tween spin = tweens::LocalRotate(obj->transform, -1810, 4).SetEase(Ease::InOutCubic).SetRelative();
    // Half a second into four, the slow start of the curve has turned the wheel by only about 14
    // degrees.
    Steps(30);
    EXPECT_LT(obj->transform.localRotation, 100);
    bool done = false;
    spin.OnComplete([&] { done = true; });
    // Jumps to the end value and runs the completion callback before returning, even though that
    // callback was attached in mid-flight. The relative end is 100 - 1810 = -1710.
    spin.Complete();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(obj->transform.localRotation, -1710);

    // Callbacks that kill their own tween or every tween are safe.
    Tween self;
    int ticks = 0;
    // The callback holds a reference to the handle declared before it, which is assigned by the
    // time the first frame calls it.
    self = tweens::Scale(obj->transform, 3, 1).OnUpdate([&] {
        ++ticks;
        self.Kill();
    });
    Sequence s = tweens::NewSequence(engine);
    // The callback sits at time 0, ahead of the move, so the sequence is killed from inside its
    // own first frame and the move never changes x.
    s.AppendCallback([&] { engine.tweens().KillAll(); }).Append(tweens::LocalMoveX(obj->transform, 9, 1));
    Steps(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(obj->transform.localPosition.x, 0.0f);
    EXPECT_EQ(engine.tweens().Count(), 0);
}

}  // namespace
