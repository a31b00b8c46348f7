#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../TempDir.h"
#include "TestComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/ObjectLoader.h"
#include "engine/Resources.h"
#include "engine/Engine.h"

using namespace engine;
using enginetest::Recorder;
using enginetest::Trace;

ENGINE_REGISTER_COMPONENT(Recorder)

namespace {

constexpr float kDt = 1.0f / 60;

class EngineCore : public ::testing::Test {
protected:
    void SetUp() override { Trace().clear(); }
    Engine engine{{std::filesystem::temp_directory_path()}};
};

TEST_F(EngineCore, LifecycleOrderAndDeferredDestroy) {
    Object* o = engine.CreateObject("a");
    auto* r = o->AddComponent<Recorder>();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    engine.Step(kDt);
    EXPECT_EQ(Trace().back(), "r.Start");
    EXPECT_EQ(r->updates, 1);
    engine.Destroy(o);
    EXPECT_TRUE(o->IsDestroyed());
    EXPECT_EQ(engine.Find("a"), nullptr);
    // Destruction happens at the end of the frame, after the object's last Update.
    engine.Step(kDt);
    EXPECT_EQ(Trace().back(), "r.OnDestroy");
    EXPECT_EQ(engine.objects().size(), 0u);
}

TEST_F(EngineCore, InactiveParentKeepsChildAsleepUntilActivated) {
    Object* p = engine.CreateObject("p");
    p->SetActive(false);
    Object* c = engine.CreateObject("c", p);
    c->AddComponent<Recorder>();
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(p->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(p->GetComponentInChildren<Recorder>(true), nullptr);
    p->SetActive(true);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_EQ(c->GetComponentInParent<Recorder>(), c->GetComponent<Recorder>());
}

// Records its Updates into the shared trace, to show their order.
class Ticker : public Component {
public:
    ENGINE_COMPONENT_TYPE(Ticker)
    std::string label;
    void Start() override { Trace().push_back(label + ".Start"); }
    void Update() override { Trace().push_back(label); }
};

TEST_F(EngineCore, StartWaitsForActivationOrEnablingAndUpdatesKeepCreationOrder) {
    Object* a = engine.CreateObject("a");
    a->SetActive(false);
    a->AddComponent<Ticker>()->label = "a";
    engine.CreateObject("b")->AddComponent<Ticker>()->label = "b";
    auto* c = engine.CreateObject("c")->AddComponent<Ticker>();
    c->label = "c";
    c->SetEnabled(false);
    for (int i = 0; i < 3; ++i) engine.Step(kDt);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"b.Start", "b", "b", "b"}));
    // Woken long after it was made, it starts at the next frame and updates in its creation place.
    Trace().clear();
    a->SetActive(true);
    engine.Step(kDt);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a.Start", "a", "b"}));
    Trace().clear();
    c->SetEnabled(true);
    engine.Step(kDt);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"c.Start", "a", "b", "c"}));
    // Disabled again, it stops updating without starting twice.
    Trace().clear();
    a->SetActive(false);
    engine.Step(kDt);
    a->SetActive(true);
    engine.Step(kDt);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"b", "c", "a", "b", "c"}));
}

// Activates another object from its Start, as a spawner turning on what it prepared.
class Opener : public Component {
public:
    ENGINE_COMPONENT_TYPE(Opener)
    Object* target = nullptr;
    void Start() override {
        Trace().push_back("open.Start");
        target->SetActive(true);
    }
};

TEST_F(EngineCore, StartWokenByAnotherStartRunsThisFrameIfLaterElseNext) {
    // "early" was made before the opener, "late" after it: both inactive until the opener starts.
    Object* early = engine.CreateObject("early");
    early->SetActive(false);
    early->AddComponent<Ticker>()->label = "early";
    Object* early2 = engine.CreateObject("early2");
    auto* opener = early2->AddComponent<Opener>();
    Object* late = engine.CreateObject("late");
    late->SetActive(false);
    late->AddComponent<Ticker>()->label = "late";
    Object* late2 = engine.CreateObject("late2");
    auto* second = late2->AddComponent<Opener>();
    opener->target = late;
    second->target = early;
    engine.Step(kDt);
    // The first opener wakes "late", still ahead in creation order: it starts in the same look. The second
    // wakes "early", already passed: it starts at the next frame, though nothing else wakes by then.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"open.Start", "late.Start", "open.Start", "late"}));
    Trace().clear();
    engine.Step(kDt);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"early.Start", "early", "late"}));
}

class Waiter : public Component {
public:
    ENGINE_COMPONENT_TYPE(Waiter)
    std::vector<std::pair<std::string, uint64_t>> log;
    Routine Run(double seconds, std::string tag) {
        log.push_back({tag + ">", engine().frameCount()});
        co_await Wait(seconds);
        log.push_back({tag + "<", engine().frameCount()});
    }
    Routine Hold(std::shared_ptr<int> token) {
        co_await Wait(100);
        ++*token;
    }
    Routine Real(double seconds) {
        co_await WaitRealtime(seconds);
        log.push_back({"real", engine().frameCount()});
    }
    // Waits of a float length, like the game's duration fields, one after the other.
    std::vector<uint64_t> ends;
    Routine Chain(float seconds, int times) {
        for (int i = 0; i < times; ++i) {
            co_await Wait(seconds);
            ends.push_back(engine().frameCount());
        }
    }
};

TEST_F(EngineCore, ScaledWaitsCountFramesAndFreezeAtTimeScaleZero) {
    auto* w = engine.CreateObject("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Run(0, "zero"));  // runs at once up to its wait
    w->StartRoutine(w->Run(1.0, "one"));
    ASSERT_EQ(w->log.size(), 2u);
    engine.Step(kDt);
    ASSERT_EQ(w->log.size(), 3u);
    EXPECT_EQ(w->log[2], (std::pair<std::string, uint64_t>{"zero<", 1}));
    for (int i = 0; i < 58; ++i) engine.Step(kDt);
    EXPECT_EQ(w->log.size(), 3u);
    engine.Step(kDt);  // frame 60: one second of scaled time
    EXPECT_EQ(w->log.back(), (std::pair<std::string, uint64_t>{"one<", 60}));

    w->StartRoutine(w->Run(0.5, "paused"));
    w->StartRoutine(w->Real(0.5));
    engine.timeScale = 0;
    for (int i = 0; i < 120; ++i) engine.Step(kDt);
    EXPECT_EQ(w->log.back().first, "real");
    engine.timeScale = 1;
    for (int i = 0; i < 30; ++i) engine.Step(kDt);
    EXPECT_EQ(w->log.back().first, "paused<");
}

struct ExactWait {
    double dt;
    float seconds;
    uint64_t frames;  // from the frame a wait starts to the first frame whose time reaches its end
    int times = 40;   // waits in the chain
};

class ExactWaits : public ::testing::TestWithParam<ExactWait> {};

// Back to back, each wait counts from the frame the last one ended on; where the waits are whole numbers
// of frames nothing is left over to add up, however long the chain. A long wait that ends just after a
// frame of the shortest length the simulator plays does not end on that frame.
TEST_P(ExactWaits, EndOnTheFirstFrameThatReachesThemWithoutDrift) {
    const ExactWait c = GetParam();
    Engine engine{{std::filesystem::temp_directory_path()}};
    auto* w = engine.CreateObject("w")->AddComponent<Waiter>();
    const int kTimes = c.times;
    w->StartRoutine(w->Chain(c.seconds, kTimes));
    Object* doomed = engine.CreateObject("doomed");
    ObjRef ref(doomed);
    engine.Destroy(doomed, c.seconds);
    for (uint64_t f = 1; f < c.frames; ++f) engine.Step(c.dt);
    EXPECT_TRUE(ref);
    engine.Step(c.dt);
    EXPECT_FALSE(ref);
    while (w->ends.size() < static_cast<size_t>(kTimes) && engine.frameCount() < 2 * kTimes * c.frames)
        engine.Step(c.dt);
    ASSERT_EQ(w->ends.size(), static_cast<size_t>(kTimes));
    for (int i = 0; i < kTimes; ++i) EXPECT_EQ(w->ends[i], (i + 1) * c.frames) << "wait " << i;
    EXPECT_NEAR(engine.time(), static_cast<double>(kTimes * c.frames) * c.dt, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(, ExactWaits,
                         testing::Values(ExactWait{1.0 / 60, 0.2f, 12}, ExactWait{1.0 / 60, 2.6f, 156},
                                         ExactWait{1.0 / 64, 2.5f, 160}, ExactWait{1.0 / 64, 0.2f, 13},
                                         ExactWait{0.01, 1.2f, 120}, ExactWait{0.01, 0.32f, 32},
                                         ExactWait{0.02, 2.6f, 130}, ExactWait{0.02, 0.55f, 28},
                                         ExactWait{0.1, 0.25f, 3}, ExactWait{1, 2.5f, 3},
                                         ExactWait{0.001, 2.6f, 2600}, ExactWait{0.001, 1000.0005f, 1000001, 1}));

// A time scale that changes, real-time waits beside scaled ones, and frames of changing length (the
// window's) still end each wait on the frame that reaches it.
TEST_F(EngineCore, WaitsStayExactAcrossTimeScaleChangesAndUnevenFrames) {
    auto* w = engine.CreateObject("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Run(1.0, "scaled"));
    w->StartRoutine(w->Real(0.6));
    for (int i = 0; i < 50; ++i) engine.Step(0.01);
    engine.timeScale = 0.5f;  // the half second left now takes 100 frames
    for (int i = 0; i < 99; ++i) engine.Step(0.01);
    EXPECT_EQ(w->log.back(), (std::pair<std::string, uint64_t>{"real", 60}));
    engine.Step(0.01);
    EXPECT_EQ(w->log.back(), (std::pair<std::string, uint64_t>{"scaled<", 150}));

    engine.timeScale = 1;
    w->StartRoutine(w->Run(0.3, "uneven"));
    for (int i = 0; i < 19; ++i) engine.Step(i % 2 ? 0.02 : 0.01);
    EXPECT_EQ(w->log.back().first, "uneven>");
    engine.Step(0.02);  // 0.01 + 0.02 ten times over
    EXPECT_EQ(w->log.back(), (std::pair<std::string, uint64_t>{"uneven<", 170}));
}

TEST_F(EngineCore, RoutinesEndWithTheirComponentAndCanBeStopped) {
    Object* o = engine.CreateObject("w");
    auto* w = o->AddComponent<Waiter>();
    auto h = w->StartRoutine(w->Run(0.1, "a"));
    w->StartRoutine(w->Run(0.1, "b"));
    w->StopRoutine(h);
    for (int i = 0; i < 10; ++i) engine.Step(kDt);
    ASSERT_EQ(w->log.size(), 3u);
    EXPECT_EQ(w->log.back().first, "b<");
    w->StartRoutine(w->Run(0.5, "c"));
    engine.Destroy(o);
    for (int i = 0; i < 60; ++i) engine.Step(kDt);  // no resume into a freed component (ASan)
    EXPECT_EQ(engine.objects().size(), 0u);
}

TEST(EngineLifetime, EndsWithRoutinesStillWaiting) {
    auto engine = std::make_unique<Engine>(Engine::Config{std::filesystem::temp_directory_path()});
    auto* w = engine->CreateObject("w")->AddComponent<Waiter>();
    auto token = std::make_shared<int>(0);
    w->StartRoutine(w->Hold(token));
    EXPECT_EQ(token.use_count(), 2);
    // The frame is destroyed exactly once (it used to be destroyed a second time, through a null handle).
    engine.reset();
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(*token, 0);
}

TEST_F(EngineCore, DelayedDestroyUsesScaledTime) {
    Object* o = engine.CreateObject("d");
    ObjRef ref(o);
    engine.Destroy(o, 0.5);
    engine.timeScale = 0;
    for (int i = 0; i < 60; ++i) engine.Step(kDt);
    EXPECT_TRUE(ref);
    engine.timeScale = 1;
    for (int i = 0; i < 29; ++i) engine.Step(kDt);
    EXPECT_TRUE(ref);
    engine.Step(kDt);
    EXPECT_FALSE(ref);
}

TEST_F(EngineCore, MessagesReachEveryAnsweringComponent) {
    Object* o = engine.CreateObject("m");
    auto* a = o->AddComponent<Recorder>();
    auto* b = o->AddComponent<Recorder>();
    o->AddComponent<Waiter>();
    o->SendMessage("SetValue", 7);
    o->SendMessage("NobodyAnswers", 1);
    EXPECT_EQ(a->value, 7);
    EXPECT_EQ(b->value, 7);
}

class TemplateTest : public EngineCore {
protected:
    void Write(const std::string& rel, const std::string& text) {
        auto p = dir / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    TempDir temp;
    const std::filesystem::path& dir = temp.path();
};

TEST_F(TemplateTest, BuildsLinksAndWakesTheWholeTree) {
    Write("layers.json", R"({"layers": {"9": "Friends"}})");
    Write("Prefabs/Thing.json", R"({"name": "Thing", "layer": "Friends", "tag": "Friends",
      "components": [{"type": "Recorder", "label": "root", "value": 3, "target": "Arm/Hand"}],
      "children": [{"name": "Arm", "position": [1, 0],
                    "children": [{"name": "Hand", "active": false, "components": [{"type": "Recorder", "label": "hand"}]}]}]})");
    Engine e{{dir}};
    Object* o = e.Instantiate(TemplateRef("Prefabs/Thing"), {2, 1, 0});
    ASSERT_NE(o, nullptr);
    auto* r = o->GetComponent<Recorder>();
    EXPECT_EQ(r->value, 3);
    ASSERT_TRUE(r->target);
    EXPECT_EQ(r->target->name, "Hand");
    EXPECT_EQ(o->tag, "Friends");
    EXPECT_EQ(o->layer, 9);
    EXPECT_FLOAT_EQ(o->transform.Find("Arm")->position().x, 3);
    // The inactive hand did not wake; the root did, after its reference was linked.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"root.Awake", "root.OnEnable"}));
}

TEST_F(TemplateTest, ReportsFileObjectAndField) {
    Write("Prefabs/Bad.json", R"({"name": "Bad", "components": [{"type": "Recorder", "value": "x", "colour": 1}, {"type": "Nope"}]})");
    Engine e{{dir}};
    auto errors = ObjectLoader::CheckTemplate(e, "Prefabs/Bad");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Prefabs/Bad.json: Bad Recorder: field \"value\": expected an integer, found string");
    EXPECT_EQ(errors[1], "Prefabs/Bad.json: Bad Recorder: field \"colour\": unknown field");
    EXPECT_EQ(errors[2], "Prefabs/Bad.json: Bad: field \"type\": unknown component \"Nope\"");
}

TEST_F(TemplateTest, RejectsIntegersBeyondThirtyTwoBits) {
    Write("Prefabs/Big.json", R"({"name": "Big", "components": [{"type": "Recorder", "value": 4294967297}]})");
    Engine e{{dir}};
    auto errors = ObjectLoader::CheckTemplate(e, "Prefabs/Big");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Prefabs/Big.json: Big Recorder: field \"value\": integer out of range");
}

TEST_F(TemplateTest, ScenesReplaceAllButKeptObjects) {
    Write("scenes/One.json", R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Recorder", "target": "A"}]}]})");
    Write("scenes/Two.json", R"({"objects": [{"name": "C"}]})");
    Engine e{{dir}};
    ASSERT_TRUE(e.LoadSceneNow("One"));
    EXPECT_EQ(e.Find("B")->GetComponent<Recorder>()->target.get(), e.Find("A"));
    Object* kept = e.CreateObject("Kept");
    e.DontDestroyOnLoad(kept);
    e.LoadScene("Two");
    e.Step(kDt);
    EXPECT_EQ(e.sceneName(), "Two");
    EXPECT_EQ(e.Find("A"), nullptr);
    EXPECT_NE(e.Find("C"), nullptr);
    EXPECT_EQ(e.Find("Kept"), kept);
}

// Spawns a leftover when it goes, as an effect left behind by a dying object would.
class LeavesSomethingBehind : public Component {
public:
    ENGINE_COMPONENT_TYPE(LeavesSomethingBehind)
    void OnDestroy() override { engine().CreateObject("Leftover"); }
};

TEST_F(TemplateTest, ObjectsMadeWhileASceneIsTornDownGoWithIt) {
    Write("scenes/Next.json", R"({"objects": [{"name": "N"}]})");
    Engine e{{dir}};
    e.CreateObject("Dying")->AddComponent<LeavesSomethingBehind>();
    ASSERT_TRUE(e.LoadSceneNow("Next"));
    EXPECT_EQ(e.Find("Leftover"), nullptr);
    EXPECT_NE(e.Find("N"), nullptr);
}

TEST_F(TemplateTest, RefusesPathsOutsideContent) {
    Engine e{{dir}};
    EXPECT_FALSE(e.resources().Resolve("../etc/passwd"));
    EXPECT_FALSE(e.resources().Resolve("/etc/passwd"));
    EXPECT_EQ(e.Instantiate(TemplateRef("../../etc/passwd")), nullptr);
    EXPECT_TRUE(e.resources().Resolve("Prefabs/Thing"));
}

}  // namespace

ENGINE_REGISTER_COMPONENT(Waiter)
