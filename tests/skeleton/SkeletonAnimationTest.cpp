/*
 * Checks skeletal animation from the JSON text to the finished pose: how tracks loop, queue,
 * overlay and scale their time, how slots swap attachments, how broken files are reported and how
 * a figure is fitted into an interface rectangle. The fixture writes skeleton files to a temporary
 * directory, starts an engine on it and gathers the log lines; a test then makes a figure,
 * advances it by fixed frames and reads bones, track time or logs. Expected bone values are the
 * setup pose combined with the keyed value. The inline shapes test needs no engine and parses the
 * data directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../TempDir.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ObjectLoader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/vector/VectorSprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Seconds per frame. The times the tests pass to Run are multiples of it, so a changed value must
// still divide them evenly.
constexpr float kDt = 0.05f;

// A two-bone figure: "idle" swings the arm (1 s), "attack" raises it once (0.5 s) and swaps the
// hand; "blink" (0.2 s) only moves the head, for overlays.
const char* kFigure = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 0.1, "rotation": 10},
    {"name": "head", "parent": "root", "y": 0.5}
  ],
  "slots": [
    {"name": "hand", "bone": "arm", "attachment": "open", "attachments": {
      "open": {"shapes": [{"type": "circle", "radius": 0.05, "fill": "#ff0000"}]},
      "fist": {"shapes": [{"type": "rect", "size": [0.1, 0.1], "fill": "#00ff00"}]}}},
    {"name": "hat", "bone": "head", "attachments": {
      "cap": {"shapes": [{"type": "circle", "radius": 0.1, "fill": "#0000ff"}]}}}
  ],
  "animations": {
    "idle": {"duration": 1.0, "bones": {"arm": {"rotate": [
      {"time": 0, "value": 0}, {"time": 0.5, "value": 20}, {"time": 1.0, "value": 0}]}}},
    "attack": {"duration": 0.5,
      "bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]}},
      "slots": {"hand": {"attachment": [{"time": 0, "name": "fist"}]}}},
    "blink": {"duration": 0.2, "bones": {"head": {"translate": [{"time": 0, "x": 0, "y": 0.1}],
                                                   "scale": [{"time": 0, "x": 2, "y": 2}]},
                                          "arm": {"rotate": [{"time": 0, "value": -45}]}}}
  }
})";

class SkeletonTest : public ::testing::Test {
protected:
    TempDir temp;
    // Initialised from temp, so temp has to stay declared before it.
    const fs::path& dir = temp.path();
    std::vector<std::string> logs;
    LogSink previous;
    std::unique_ptr<Engine> engine;

    // The sink goes in before the engine is built, so lines logged during construction land in
    // logs too.
    void SetUp() override {
        fs::create_directories(dir / "skeletons");
        Write("skeletons/figure.json", kFigure);
        previous = SetLogSink([this](std::string_view l) { logs.emplace_back(l); });
        engine = std::make_unique<Engine>(Engine::Config{dir});
    }
    // The engine goes first, while its last messages can still reach logs. The sink must then be
    // put back, because the installed one captures this fixture and would dangle after it.
    void TearDown() override {
        engine.reset();
        SetLogSink(previous);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // engine reads it. The parent directory must exist already; ofstream creates none.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }

    // The fields are filled in after AddComponent has returned, and several tests query the
    // component before any Step, so they rely on it reading these fields on first use.
    SkeletonAnimation* Make(const std::string& initial = "idle") {
        Object* o = engine->CreateObject("figure");
        auto* s = o->AddComponent<SkeletonAnimation>();
        s->skeleton = "skeletons/figure";
        s->animation = initial;
        return s;
    }
    void Run(float seconds) {
        // Rounds instead of truncating: 0.45 / 0.05 may come out just under 9 in floats and would
        // otherwise lose a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kDt)); i < n; ++i) engine->Step(kDt);
    }
    // Bone 1 is the arm, by its place in kFigure's list. The result is the local rotation with the
    // setup 10 degrees included, and Pose must not be null here.
    static float ArmRotation(SkeletonAnimation* s) { return s->Pose()->bones[1].rotation; }
};

TEST_F(SkeletonTest, DurationsComeFromTheFileAndUnknownNamesLogOnce) {
    auto* s = Make();
    EXPECT_FLOAT_EQ(s->Duration("idle"), 1.0f);
    EXPECT_FLOAT_EQ(s->Duration("attack"), 0.5f);
    EXPECT_TRUE(s->HasAnimation("blink"));
    EXPECT_FALSE(s->HasAnimation("dance"));
    EXPECT_TRUE(logs.empty());
    // Asking for the length of a missing animation gives 0 and logs its name, whereas HasAnimation
    // above stayed silent.
    EXPECT_EQ(s->Duration("dance"), 0.0f);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("dance"), std::string::npos);
    // Playing an unknown animation changes nothing.
    s->SetAnimation(0, "dance", true);
    EXPECT_EQ(s->CurrentAnimation(), "idle");
}

TEST_F(SkeletonTest, LoopingWrapsAndOnceHoldsItsLastPoseOnTrackZero) {
    auto* s = Make();
    EXPECT_EQ(s->CurrentAnimation(), "idle");
    Run(0.25f);
    EXPECT_NEAR(ArmRotation(s), 10 + 10, 1e-3);  // setup 10 + half way to 20
    Run(1.0f);                                     // 1.25 s: same phase one round later
    EXPECT_NEAR(ArmRotation(s), 20, 1e-3);
    s->SetAnimation(0, "attack", false);
    // Four times the length of attack: the arm holds its last key, 10 + 90 = 100, while the track
    // time runs on to 2.0 and is not clamped to 0.5.
    Run(2.0f);
    EXPECT_EQ(s->CurrentAnimation(), "attack");
    EXPECT_NEAR(ArmRotation(s), 100, 1e-3);
    EXPECT_NEAR(s->TrackTime(), 2.0f, 1e-3);
}

TEST_F(SkeletonTest, OverlayTrackWinsForWhatItKeysAndEndsWhenPlayedOnce) {
    auto* s = Make();
    Run(0.25f);
    s->SetAnimation(10, "blink", false);
    engine->Step(kDt);  // 0.3 s into idle, 0.05 s into blink
    const Skeleton* p = s->Pose();
    // The overlay replaces the lower track's value and does not add to it: idle alone would give
    // 10 + 12 = 22 at 0.3 s, blink gives -35.
    EXPECT_NEAR(p->bones[1].rotation, 10 - 45, 1e-3);
    // Translation keys add to the setup position, 0.5 + 0.1. The world value below is the same
    // because the root sits at the origin.
    EXPECT_NEAR(p->bones[2].position.y, 0.6f, 1e-5);
    EXPECT_NEAR(p->bones[2].scale.x, 2, 1e-5);
    EXPECT_NEAR(p->bones[2].world.ty, 0.6f, 1e-5);
    EXPECT_EQ(s->CurrentAnimation(10), "blink");
    EXPECT_EQ(s->CurrentAnimation(0), "idle");
    Run(0.2f);  // blink is over: the track frees and track 0 shows again
    EXPECT_EQ(s->CurrentAnimation(10), "");
    EXPECT_NEAR(ArmRotation(s), 10 + 20, 1e-3);  // idle at 0.5 s
    // Idle does not key the head, so once blink ends the head returns to its setup position and
    // scale.
    EXPECT_NEAR(s->Pose()->bones[2].position.y, 0.5f, 1e-5);
    EXPECT_NEAR(s->Pose()->bones[2].scale.x, 1, 1e-5);
}

TEST_F(SkeletonTest, QueuedAnimationsStartWhenThePreviousOneEnds) {
    struct Case {
        const char* name;
        const char* first;
        bool firstLoop;
        // A positive delay counts from the start of the previous entry; zero or a negative one
        // counts from its end. Attack lasts 0.5 s, so -0.2 switches at 0.3 s and 0.2 at 0.2 s. For
        // a loop the end is that of the current round: 1.3 s into idle, the round closes at 2.0 s,
        // 0.7 s later.
        float delay;
        float playedBefore;  // seconds of the first before queuing
        float switchAt;      // seconds after queuing
    };
    const Case cases[] = {
        {"after a once entry", "attack", false, 0, 0, 0.5f},
        {"overlapping its end", "attack", false, -0.2f, 0, 0.3f},
        {"delay from the previous start", "attack", false, 0.2f, 0, 0.2f},
        {"end of a looping round", "idle", true, 0, 1.3f, 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = Make(c.first);
        // Make leaves the loop flag at its default, so the first entry is set again with the flag
        // of the case.
        s->SetAnimation(0, c.first, c.firstLoop);
        Run(c.playedBefore);
        s->AddAnimation(0, "blink", true, c.delay);
        // Stops one frame short, so the two checks pin the switch to a single frame.
        Run(c.switchAt - kDt);
        EXPECT_EQ(s->CurrentAnimation(), c.first);
        Run(kDt);
        EXPECT_EQ(s->CurrentAnimation(), "blink");
        EXPECT_NEAR(s->TrackTime(), 0, 1e-4);
        // Removes the figure before the next case makes its own; the step of 0 passes no game
        // time.
        engine->Destroy(&s->gameObject());
        engine->Step(0);
    }
}

TEST_F(SkeletonTest, QueueOnEmptyTrackWaitsItsDelayAndSetDropsTheQueue) {
    auto* s = Make("");
    EXPECT_EQ(s->CurrentAnimation(), "");
    s->AddAnimation(10, "blink", false, 0.3f);
    // An entry still waiting for its delay already counts as the track's current animation.
    EXPECT_EQ(s->CurrentAnimation(10), "blink");
    Run(0.2f);
    EXPECT_NEAR(ArmRotation(s), 10, 1e-3);  // still waiting: setup pose
    // At 0.4 s blink has played 0.1 s of its 0.2 s, so its key shows: 10 - 45 = -35.
    Run(0.2f);
    EXPECT_NEAR(ArmRotation(s), -35, 1e-3);
    s->SetAnimation(0, "attack", false);
    s->AddAnimation(0, "idle", true, 0);
    s->SetAnimation(0, "attack", false);  // the queued idle is gone
    // Attack ends after 0.5 s, so an idle still in the queue would have taken over by now.
    Run(1.0f);
    EXPECT_EQ(s->CurrentAnimation(0), "attack");
    s->ClearTrack(0);
    EXPECT_EQ(s->CurrentAnimation(0), "");
}

TEST_F(SkeletonTest, PlayAnimationKeepsTheCurrentOneRunning) {
    auto* s = Make("attack");
    Run(0.2f);
    // Same name as the running entry, so the track time stays at 0.2 s; SetAnimation below
    // restarts it from 0.
    s->PlayAnimation(0, "attack", true);
    EXPECT_NEAR(s->TrackTime(), 0.2f, 1e-4);
    s->SetAnimation(0, "attack", true);
    EXPECT_NEAR(s->TrackTime(), 0, 1e-4);
}

TEST_F(SkeletonTest, ScaledTimeAndOwnTimeScale) {
    auto* s = Make("attack");
    s->timeScale = 2;
    engine->timeScale = 0;
    Run(1);
    EXPECT_NEAR(s->TrackTime(), 0, 1e-6);
    engine->timeScale = 0.5f;
    // Both scales multiply: 0.4 s * 0.5 * 2 = 0.4 s on the track.
    Run(0.4f);
    EXPECT_NEAR(s->TrackTime(), 0.4f, 1e-4);
}

TEST_F(SkeletonTest, AttachmentsSetClearAndFollowAnimationKeys) {
    auto* s = Make();
    EXPECT_EQ(s->Attachment("hand"), "open");
    EXPECT_EQ(s->Attachment("hat"), "");
    s->SetAttachment("hat", "cap");
    EXPECT_EQ(s->Attachment("hat"), "cap");
    // An empty name empties the slot, just as ClearAttachment does, and logs nothing.
    s->SetAttachment("hat", "");
    EXPECT_EQ(s->Attachment("hat"), "");
    s->SetAttachment("hat", "cap");
    s->ClearAttachment("hat");
    EXPECT_EQ(s->Attachment("hat"), "");
    EXPECT_TRUE(logs.empty());
    // An attachment the slot lacks and a slot the skeleton lacks log one line each, and the hat
    // stays empty.
    s->SetAttachment("hat", "crown");
    s->SetAttachment("tail", "cap");
    EXPECT_EQ(logs.size(), 2u);
    EXPECT_EQ(s->Attachment("hat"), "");
    s->SetAnimation(0, "attack", false);
    engine->Step(kDt);
    EXPECT_EQ(s->Attachment("hand"), "fist");
    // Back to idle, which does not key the hand: the swapped attachment stays until set.
    s->SetAnimation(0, "idle", true);
    engine->Step(kDt);
    EXPECT_EQ(s->Attachment("hand"), "fist");
    s->SetAttachment("hand", "open");
    EXPECT_EQ(s->Attachment("hand"), "open");
}

TEST(SkeletonShapes, InlineShapesAreBuiltOnceWhenFirstAskedFor) {
    std::vector<std::string> errors;
    auto data = SkeletonData::Parse(nlohmann::json::parse(kFigure), "figure.json", errors);
    ASSERT_NE(data, nullptr);
    int index = data->slots[0].FindAttachment("fist");
    ASSERT_GE(index, 0);
    const SkeletonData::Attachment& fist = data->slots[0].attachments[static_cast<size_t>(index)];
    auto built = fist.Shapes();
    ASSERT_NE(built, nullptr);
    // The same pointer on the second call shows that the mesh is kept and not built again.
    EXPECT_EQ(fist.Shapes(), built);
    auto direct = VectorSprite::FromShapes(nlohmann::json::parse(R"([{"type": "rect", "size": [0.1, 0.1], "fill": "#00ff00"}])"),
                                           "figure.json", "shapes", errors);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(built->vertices.size(), direct->vertices.size());
    EXPECT_EQ(built->indices, direct->indices);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SkeletonTest, TemplateFieldsAndMeshRendererOrder) {
    fs::create_directories(dir / "Prefabs");
    Write("Prefabs/Fig.json", R"({"name": "Fig", "components": [
        {"type": "MeshRenderer", "sortingOrder": 7},
        {"type": "SkeletonAnimation", "skeleton": "skeletons/figure", "animation": "attack", "loop": false, "timeScale": 0.5}]})");
    Object* o = engine->Instantiate(TemplateRef("Prefabs/Fig"));
    ASSERT_NE(o, nullptr);
    auto* s = o->GetComponent<SkeletonAnimation>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->CurrentAnimation(), "attack");
    ASSERT_NE(s->meshRenderer(), nullptr);
    EXPECT_EQ(s->meshRenderer()->sortingOrder, 7);
    // Two seconds at the template's time scale of 0.5 make 1.0 s on the track.
    Run(2);
    EXPECT_NEAR(s->TrackTime(), 1.0f, 1e-4);
    // Without a renderer in the template, one is added.
    EXPECT_NE(Make()->meshRenderer(), nullptr);
}

TEST_F(SkeletonTest, BrokenFilesNameTheFieldAndPlayNothing) {
    struct Case {
        const char* text;
        const char* expect;
    };
    const Case cases[] = {
        {R"({"bones": []})", "bones: expected a non-empty list"},
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "zz"}]})", "bones[1].parent: no earlier bone \"zz\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})", "slots[0].attachment: no attachment \"x\""},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"bones": {}}}})", "animations.go.duration: missing"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"duration": 1, "bones": {"a": {"rotate": [{"time": 2, "value": 1}]}}}}})",
         "animations.go.bones.a.rotate[0].time: outside the animation's duration"},
        {R"({"bones": [{"name": "a"}], "animations": {"go": {"duration": 1, "bones": {"a": {"rotate": [{"time": 0, "value": 1, "curve": "wobbly"}]}}}}})",
         "rotate[0].curve: unknown curve"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachments": {"x": {"shapes": [{"type": "blob"}]}}}]})",
         "slots[0].attachments.x.shapes[0].type: expected circle"},
        {R"({"bones": [{"name": "a"}], "colour": 1})", "(top).colour: unknown key"},
        {R"({"bones": )", "not valid JSON"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string name = "broken" + std::to_string(n++);
        Write("skeletons/" + name + ".json", c.text);
        // Drops the lines of earlier cases, so a match below can only come from this file.
        logs.clear();
        Object* o = engine->CreateObject(name);
        auto* s = o->AddComponent<SkeletonAnimation>();
        s->skeleton = "skeletons/" + name;
        // The first query makes the component read the file. One error rejects all of it: "go" has
        // a duration of 1 in some cases and still reports 0.
        EXPECT_EQ(s->Duration("go"), 0.0f);
        EXPECT_EQ(s->Pose(), nullptr);
        bool found = false;
        // The field message and the file name have to stand in the same log line.
        for (auto& l : logs) found |= l.find(c.expect) != std::string::npos && l.find(name) != std::string::npos;
        EXPECT_TRUE(found) << (logs.empty() ? "no log" : logs[0]);
        engine->Step(kDt);  // updating a broken one is harmless
    }
}

// An interface figure fits the skeleton's bounds into its rectangle, keeping their proportions, centred.
TEST_F(SkeletonTest, AnInterfaceFigureFitsTheBoundsIntoItsRectangle) {
    Write("skeletons/wide.json", R"({"bounds": [0, 0, 2, 1], "bones": [{"name": "root"}], "slots": [],
                                   "animations": {"idle": {"duration": 1}}})");
    struct Case {
        const char* skeleton;
        Vec2 size;
        // The scale is the smaller of the two size ratios, and the offset moves the centre of the
        // bounds to the origin. For the 2 by 1 skeleton in 100 by 100: min(50, 100) = 50, and its
        // centre (1, 0.5) gives -50 and -25. In 400 by 100 the height decides: min(200, 100) =
        // 100, giving -100 and -50.
        float scale, tx, ty;
    };
    for (const Case& c : {Case{"skeletons/figure", {200, 100}, 100, 0, 0}, Case{"skeletons/wide", {100, 100}, 50, -50, -25},
                          Case{"skeletons/wide", {400, 100}, 100, -100, -50}}) {
        Object* o = engine->CreateObject("figure");
        o->AddComponent<RectTransform>()->SetSizeDelta(c.size);
        auto* s = o->AddComponent<SkeletonAnimation>();
        s->skeleton = c.skeleton;
        auto* g = o->AddComponent<SkeletonGraphic>();
        Affine2 m;
        // Returns the skeleton's pose and fills m with the transform from skeleton units to the
        // rectangle.
        ASSERT_NE(g->Pose(m), nullptr) << c.skeleton;
        EXPECT_FLOAT_EQ(m.a, c.scale) << c.skeleton;
        EXPECT_FLOAT_EQ(m.d, c.scale) << c.skeleton;
        EXPECT_FLOAT_EQ(m.tx, c.tx) << c.skeleton;
        EXPECT_FLOAT_EQ(m.ty, c.ty) << c.skeleton;
    }
    // Nothing to show without a skeleton.
    Object* bare = engine->CreateObject("bare");
    bare->AddComponent<RectTransform>();
    Affine2 m;
    EXPECT_EQ(bare->AddComponent<SkeletonGraphic>()->Pose(m), nullptr);
}

}  // namespace
