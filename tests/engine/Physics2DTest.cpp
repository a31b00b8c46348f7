#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;
constexpr uint32_t kAll = 0xffffffffu;
// Layer numbers of these tests' own: physics knows layers by number only.
constexpr int kZombies = 10;
constexpr int kPlants = 9;

std::vector<std::string>& Heard() {
    static std::vector<std::string> log;
    return log;
}

// Logs "<object>.<label>>other" for an enter and "<object>.<label><other" for a leave; "+" marks a
// partner whose object is being destroyed.
class Probe : public Component {
public:
    ENGINE_COMPONENT_TYPE(Probe)
    std::string label = "p";
    std::function<void(Probe&, Collider2D&)> onEnter;
    void OnTriggerEnter2D(Collider2D& other) override {
        Heard().push_back(Line('>', other));
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Heard().push_back(Line('<', other)); }

private:
    std::string Line(char what, Collider2D& other) {
        return gameObject().name + "." + label + what + other.gameObject().name +
               (other.gameObject().IsDestroyed() ? "+" : "");
    }
};

using Log = std::vector<std::string>;

class Physics : public ::testing::Test {
protected:
    void SetUp() override { Heard().clear(); }

    Object* Box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, int layer = 0) {
        Object* o = Make(name, at, layer);
        o->AddComponent<BoxCollider2D>()->size = size;
        o->AddComponent<Probe>();
        return o;
    }
    Object* Circle(const std::string& name, Vec2 at, float radius = 0.5f, int layer = 0) {
        Object* o = Make(name, at, layer);
        o->AddComponent<CircleCollider2D>()->radius = radius;
        o->AddComponent<Probe>();
        return o;
    }
    Object* Make(const std::string& name, Vec2 at, int layer) {
        Object* o = engine.CreateObject(name);
        o->layer = layer;
        o->transform.localPosition = {at.x, at.y, 0};
        return o;
    }
    static void Move(Object* o, Vec2 to) { o->transform.localPosition = {to.x, to.y, 0}; }
    Log Step() {
        engine.Step(kDt);
        Log out = Heard();
        Heard().clear();
        return out;
    }
    std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->gameObject().name);
        return out;
    }
    std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject().name);
        return out;
    }

    Engine engine{{std::filesystem::temp_directory_path()}};
    Physics2D& physics = engine.physics();
};

// --- Shapes ---------------------------------------------------------------------------------------

struct ShapeCase {
    const char* what;
    float a;  // box side, or circle radius when negative
    float b;
    Vec2 offset;  // of b from a
    bool meet;
};

class ShapePairs : public Physics, public ::testing::WithParamInterface<ShapeCase> {
protected:
    Object* Shape(const std::string& name, float s, Vec2 at) { return s < 0 ? Circle(name, at, -s) : Box(name, at, {s, s}); }
};

TEST_P(ShapePairs, MeetOnlyWhenTheShapesOverlap) {
    const ShapeCase& c = GetParam();
    // Both orders, so a box-circle case also runs as circle-box.
    for (bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "swapped" : "as listed");
        Vec2 base{swapped ? 20.0f : 0.0f, 0};
        Object* a = Shape(swapped ? "b" : "a", swapped ? c.b : c.a, base);
        Object* b = Shape(swapped ? "a" : "b", swapped ? c.a : c.b, swapped ? base - c.offset : base + c.offset);
        Log got = Step();
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, (c.meet ? Log{"a.p>b", "b.p>a"} : Log{}));
        EXPECT_EQ(physics.PairCount(), c.meet ? 1u : 0u);
        engine.Destroy(a);
        engine.Destroy(b);
        Step();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics2D, ShapePairs,
    ::testing::Values(ShapeCase{"boxes overlapping", 1, 1, {0.9f, 0.2f}, true},
                      ShapeCase{"boxes sharing an edge", 1, 1, {1, 0}, true},
                      ShapeCase{"boxes apart", 1, 1, {1.01f, 0}, false},
                      ShapeCase{"circles touching", -0.5f, -0.5f, {1, 0}, true},
                      ShapeCase{"circles with overlapping bounds, apart", -0.5f, -0.5f, {0.75f, 0.75f}, false},
                      ShapeCase{"circles overlapping diagonally", -0.5f, -0.5f, {0.7f, 0.7f}, true},
                      ShapeCase{"circle off a box corner", 1, -0.5f, {0.9f, 0.9f}, false},
                      ShapeCase{"circle on a box edge", 1, -0.5f, {0.95f, 0.3f}, true},
                      ShapeCase{"circle inside a box", 2, -0.1f, {0.2f, -0.3f}, true},
                      ShapeCase{"small circle on a large one's rim", -2, -0.01f, {1.42f, 1.42f}, true},
                      ShapeCase{"small circle just off a large one's rim", -2, -0.01f, {1.43f, 1.43f}, false}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) {
        std::string n = info.param.what;
        std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return n;
    });

TEST_F(Physics, CirclesSlidingDiagonallyEnterAndLeaveAtTheRim) {
    // The bounds overlap throughout, so only the exact test can see the moment of contact (d = 0.7071).
    Circle("a", {0, 0});
    Object* b = Circle("b", {0.9f, 0.9f});
    int entered = -1, left = -1;
    for (int j = 0; j <= 60; ++j) {
        float d = j <= 30 ? 0.9f - 0.01f * static_cast<float>(j) : 0.6f + 0.01f * static_cast<float>(j - 30);
        Move(b, {d, d});
        Log got = Step();
        if (!got.empty() && got[0] == "a.p>b") entered = j;
        if (!got.empty() && got[0] == "a.p<b") left = j;
        EXPECT_EQ(physics.PairCount(), 2 * d * d <= 1 ? 1u : 0u) << "d " << d;
    }
    EXPECT_EQ(entered, 20);  // d = 0.70
    EXPECT_EQ(left, 41);     // d = 0.71
}

// --- Events ---------------------------------------------------------------------------------------

TEST_F(Physics, EventsReachEveryActiveEnabledComponentLeavesFirstInCreationOrder) {
    Object* a = Box("a", {0, 0});
    a->AddComponent<Probe>()->label = "off";
    a->AddComponent<Probe>()->label = "q";
    std::vector<Probe*> probes;
    a->GetComponents(probes);
    probes[1]->SetEnabled(false);
    Object* b = Box("b", {0.5f, 0});
    // d registers its collider before c does; events still follow the objects' creation order.
    Object* c = Make("c", {20, 0}, 0);
    Object* d = Make("d", {40, 0}, 0);
    for (Object* o : {d, c}) {
        o->AddComponent<BoxCollider2D>();
        o->AddComponent<Probe>();
    }
    EXPECT_EQ(Step(), (Log{"a.p>b", "a.q>b", "b.p>a"}));
    Move(b, {30, 0});
    Move(c, {0.3f, 0.5f});
    Move(d, {0.6f, 0.5f});
    EXPECT_EQ(Step(), (Log{"a.p<b", "a.q<b", "b.p<a", "a.p>c", "a.q>c", "c.p>a", "a.p>d", "a.q>d", "d.p>a",
                           "c.p>d", "d.p>c"}));
}

TEST_F(Physics, DisablingEndsPairsAtOnceAndTheLeaveFollowsAtTheNextStep) {
    struct Way {
        const char* what;
        std::function<void(Engine&, Object*)> act;
        Log leaves;
    };
    const std::vector<Way> ways = {
        {"collider disabled", [](Engine&, Object* b) { b->GetComponent<Collider2D>()->SetEnabled(false); },
         {"a.p<b", "b.p<a"}},
        {"object deactivated", [](Engine&, Object* b) { b->SetActive(false); }, {"a.p<b"}},
        {"object destroyed", [](Engine& e, Object* b) { e.Destroy(b); }, {"a.p<b+"}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Object* a = Box("a", {0, 0});
        Object* b = Box("b", {0.5f, 0.2f});
        ASSERT_EQ(Step().size(), 2u);
        way.act(engine, b);
        // Never found again, from the moment it happened.
        EXPECT_EQ(Names(physics.LinecastAll({-1, 0.4f}, {2, 0.4f}, kAll)), (std::vector<std::string>{"a"}));
        std::vector<Collider2D*> under;
        physics.OverlapPoint({0.9f, 0.6f}, kAll, under);
        EXPECT_TRUE(under.empty());
        EXPECT_EQ(Step(), way.leaves);
        EXPECT_EQ(physics.PairCount(), 0u);
        EXPECT_EQ(Step(), Log{});
        if (engine.objects().size() == 2) {
            // Back in the world: the pair starts again.
            b->SetActive(true);
            b->GetComponent<Collider2D>()->SetEnabled(true);
            EXPECT_EQ(Step(), (Log{"a.p>b", "b.p>a"}));
            engine.Destroy(b);
        }
        engine.Destroy(a);
        Step();
        EXPECT_EQ(physics.ColliderCount(), 0u);
        Heard().clear();
    }
}

TEST_F(Physics, ObjectDestroyedByItsEnterHandlerTakesNoFurtherPart) {
    Box("m1", {0, 0});
    Box("m2", {0, 0.2f});
    Object* shot = Box("shot", {0.3f, 0.1f}, {0.2f, 0.2f});
    shot->GetComponent<Probe>()->onEnter = [](Probe& self, Collider2D&) { self.engine().Destroy(&self.gameObject()); };
    shot->AddComponent<Probe>()->label = "late";
    // m1-shot is delivered first (m1 before shot); the shot's second probe and m2-shot are dropped, so the
    // shot strikes once. At the end of the frame m1 hears the shot leave; m2 never heard it arrive.
    EXPECT_EQ(Step(), (Log{"m1.p>m2", "m2.p>m1", "m1.p>shot", "shot.p>m1", "m1.p<shot+"}));
    EXPECT_EQ(Step(), Log{});
    EXPECT_EQ(physics.PairCount(), 1u);
}

TEST_F(Physics, HandlerThatDisablesItsPartnerKeepsEnterAndLeaveMatched) {
    Object* a = Box("a", {0, 0});
    Object* b = Box("b", {0.5f, 0});
    a->GetComponent<Probe>()->onEnter = [b](Probe&, Collider2D&) { b->GetComponent<Collider2D>()->SetEnabled(false); };
    // b's side of the enter is dropped because the pair ended before b's turn; so is b's leave.
    EXPECT_EQ(Step(), (Log{"a.p>b"}));
    EXPECT_EQ(Step(), (Log{"a.p<b"}));
}

TEST_F(Physics, TeleportsSwapPartnersInOneStepAndMovedHierarchiesKeepTheirPairs) {
    Box("a", {0, 0});
    Object* b = Box("b", {0.5f, 0});
    Box("c", {50, 0});
    Object* parent = Box("parent", {-20, 5});
    Object* child = engine.CreateObject("child", parent);
    child->transform.localPosition = {0.5f, 0, 0};
    child->AddComponent<CircleCollider2D>()->radius = 0.3f;
    child->AddComponent<Probe>();
    EXPECT_EQ(Step(), (Log{"a.p>b", "b.p>a", "parent.p>child", "child.p>parent"}));
    Move(b, {50.5f, 0});
    Move(parent, {40, -3});
    EXPECT_EQ(Step(), (Log{"a.p<b", "b.p<a", "b.p>c", "c.p>b"}));
    EXPECT_EQ(physics.PairCount(), 2u);
    // Moving back and forth across the world leaves the lists consistent.
    for (int i = 0; i < 5; ++i) {
        Move(b, {i % 2 ? 50.5f : 0.5f, 0});
        Step();
    }
    EXPECT_EQ(physics.PairCount(), 2u);
    EXPECT_EQ(physics.Linecast({0, -5}, {0, 5}, kAll)->collider->gameObject().name, "a");
}

TEST_F(Physics, LayerMatrixDecidesWhoMeetsAndChangesTakeEffectAtTheNextStep) {
    physics.SetLayerCollision(kZombies, kZombies, false);
    EXPECT_FALSE(physics.LayersCollide(kZombies, kZombies));
    EXPECT_TRUE(physics.LayersCollide(kZombies, kPlants));
    physics.SetLayerCollision(-1, 40, false);  // ignored
    EXPECT_FALSE(physics.LayersCollide(-1, 0));
    Box("z1", {0, 0}, {1, 1}, kZombies);
    Box("z2", {0.5f, 0}, {1, 1}, kZombies);
    Box("plant", {0.25f, 0.6f}, {1, 1}, kPlants);
    EXPECT_EQ(Step(), (Log{"z1.p>plant", "plant.p>z1", "z2.p>plant", "plant.p>z2"}));
    physics.SetLayerCollision(kZombies, kZombies, true);
    EXPECT_EQ(Step(), (Log{"z1.p>z2", "z2.p>z1"}));
    physics.SetLayerCollision(kPlants, kZombies, false);
    EXPECT_TRUE(physics.LayersCollide(kZombies, kZombies));
    EXPECT_EQ(Step(), (Log{"z1.p<plant", "plant.p<z1", "z2.p<plant", "plant.p<z2"}));
    EXPECT_EQ(physics.PairCount(), 1u);
}

TEST_F(Physics, ObjectsChangingLayerOrTriggerFlagAreRepairedAtTheNextStep) {
    physics.SetLayerCollision(kZombies, kZombies, false);
    Box("z", {0, 0}, {1, 1}, kZombies);
    Object* other = Box("other", {0.5f, 0}, {1, 1}, kPlants);
    EXPECT_EQ(Step().size(), 2u);
    other->layer = kZombies;
    EXPECT_EQ(Step(), (Log{"z.p<other", "other.p<z"}));
    other->layer = kPlants;
    EXPECT_EQ(Step().size(), 2u);
    // Two solid colliders do not meet; one trigger is enough.
    other->GetComponent<Collider2D>()->isTrigger = false;
    EXPECT_EQ(Step(), Log{});
    engine.Find("z")->GetComponent<Collider2D>()->isTrigger = false;
    EXPECT_EQ(Step(), (Log{"z.p<other", "other.p<z"}));
    other->GetComponent<Collider2D>()->isTrigger = true;
    EXPECT_EQ(Step(), (Log{"z.p>other", "other.p>z"}));
}

TEST_F(Physics, BrokenTransformsLeaveTheWorldUntilMended) {
    Box("a", {0, 0});
    Object* b = Box("b", {0.5f, 0});
    Step();
    Move(b, {std::numeric_limits<float>::quiet_NaN(), 0});
    EXPECT_EQ(Step(), (Log{"a.p<b", "b.p<a"}));
    EXPECT_EQ(Names(physics.LinecastAll({-5, 0}, {5, 0}, kAll)), (std::vector<std::string>{"a"}));
    Move(b, {0.5f, 0});
    EXPECT_EQ(Step(), (Log{"a.p>b", "b.p>a"}));
    b->layer = 40;  // no such layer
    EXPECT_EQ(Step(), (Log{"a.p<b", "b.p<a"}));
    b->layer = 0;
    b->transform.localScale = {std::numeric_limits<float>::infinity(), 1};
    EXPECT_EQ(Step(), Log{});
    b->transform.localScale = {1, 1};
    EXPECT_EQ(Step(), (Log{"a.p>b", "b.p>a"}));
}

// The world skips colliders whose shape cannot have changed; every input of a shape must still be seen.
// A collider deep in a hierarchy starts at x = 5, away from a target at the origin, and one change
// brings it onto the target (or, for the last cases, lets the two meet where they already overlap).
TEST_F(Physics, ShapesFollowEveryChangeTheyAreMadeOf) {
    struct Rig {
        Object *root, *mid, *aunt, *self, *target;
        Collider2D* collider;
    };
    struct Case {
        const char* what;
        std::function<void(Rig&)> change;
        // For a collider that starts on the target, what keeps them apart.
        std::function<void(Rig&)> apart = nullptr;
    };
    const Case cases[] = {
        {"grandparent moved", [](Rig& r) { r.root->transform.localPosition.x = -2.5f; }},
        {"parent moved", [](Rig& r) { r.mid->transform.localPosition.x = -5; }},
        {"grandparent turned", [](Rig& r) { r.root->transform.localRotation = 180; }},
        {"grandparent scaled", [](Rig& r) { r.root->transform.localScale = {-1, 1}; }},
        {"parent scaled", [](Rig& r) { r.mid->transform.localScale = {-1, 1}; }},
        {"moved to a sibling of its parent", [](Rig& r) { r.self->transform.SetParent(&r.aunt->transform, false); }},
        // Its local values stay, so only its own record tells it was moved out of the hierarchy.
        {"made a root", [](Rig& r) { r.self->transform.SetParent(nullptr, false); },
         [](Rig& r) { r.self->transform.localPosition.x = 0; }},
        {"offset", [](Rig& r) { r.collider->offset = {-5, 0}; }},
        {"size or radius",
         [](Rig& r) {
             if (auto* box = dynamic_cast<BoxCollider2D*>(r.collider)) box->size = {10.4f, 0.4f};
             else static_cast<CircleCollider2D*>(r.collider)->radius = 5.2f;
         }},
        {"own layer", [](Rig& r) { r.self->layer = kPlants; }, [](Rig& r) { r.self->layer = kZombies; }},
        {"trigger flag", [](Rig& r) { r.target->GetComponent<Collider2D>()->isTrigger = true; },
         [](Rig& r) { r.collider->isTrigger = r.target->GetComponent<Collider2D>()->isTrigger = false; }},
    };
    for (bool circle : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (circle ? " (circle)" : " (box)"));
            Engine world{{std::filesystem::temp_directory_path()}};
            world.physics().SetLayerCollision(kZombies, kZombies, false);
            Heard().clear();
            Rig r;
            r.target = world.CreateObject("target");
            r.target->AddComponent<BoxCollider2D>();
            r.target->AddComponent<Probe>();
            r.root = world.CreateObject("root");
            r.root->transform.localPosition.x = 2.5f;
            r.mid = world.CreateObject("mid", r.root);
            r.aunt = world.CreateObject("aunt", r.root);
            r.aunt->transform.localPosition.x = -5;
            // A small collider under the aunt has it looked at every step.
            world.CreateObject("cousin", r.aunt)->AddComponent<BoxCollider2D>()->size = {0.2f, 0.2f};
            r.self = world.CreateObject("self", r.mid);
            r.self->transform.localPosition.x = 2.5f;
            if (circle) r.collider = r.self->AddComponent<CircleCollider2D>(), static_cast<CircleCollider2D*>(r.collider)->radius = 0.2f;
            else r.collider = r.self->AddComponent<BoxCollider2D>(), static_cast<BoxCollider2D*>(r.collider)->size = {0.4f, 0.4f};
            r.self->AddComponent<Probe>();
            if (c.apart) {
                r.target->layer = kZombies;
                r.self->transform.localPosition.x = -2.5f;
                c.apart(r);
            }
            // Settle, then make the hierarchy's top the latest change (a full turn moves nothing that
            // matters), so that only the collider's own record can tell its new parent from the old one.
            world.Step(kDt);
            world.Step(kDt);
            r.root->transform.localRotation = 360;
            world.Step(kDt);
            EXPECT_EQ(Heard(), Log{});
            c.change(r);
            world.Step(kDt);
            EXPECT_EQ(Heard(), (Log{"target.p>self", "self.p>target"}));
            std::vector<Collider2D*> under;
            world.physics().OverlapPoint(r.collider->WorldCenter(), kAll, under);
            EXPECT_NE(std::find(under.begin(), under.end(), r.collider), under.end());
            // The old place no longer finds it, unless the new shape still covers it.
            world.physics().OverlapPoint({5, 0}, kAll, under);
            EXPECT_EQ(under.size(), r.collider->ContainsPoint({5, 0}) ? 1u : 0u);
            Heard().clear();
            world.Step(kDt);
            EXPECT_EQ(Heard(), Log{});
        }
}

// Random worlds on a 1/64 grid, where the exact shape test is exact in floats, checked step by step
// against an all-pairs search; run twice to show that the same inputs give the same events.
Log RunRandomWorld(uint64_t seed, bool check) {
    Heard().clear();
    Engine engine{{std::filesystem::temp_directory_path()}};
    Physics2D& physics = engine.physics();
    Random rng(seed);
    auto grid = [&](int lo, int hi) { return static_cast<float>(rng.Range(lo, hi)) / 64.0f; };
    std::vector<Object*> objects;
    auto spawn = [&](int i) {
        Object* o = engine.CreateObject("o" + std::to_string(i));
        o->layer = std::vector<int>{0, kPlants, kZombies}[static_cast<size_t>(rng.Range(0, 2))];
        o->transform.localPosition = {grid(-320, 320), grid(-128, 128), 0};
        Collider2D* c;
        if (rng.Range(0, 1)) {
            auto* box = o->AddComponent<BoxCollider2D>();
            box->size = {grid(8, 96), grid(8, 96)};
            c = box;
        } else {
            auto* circle = o->AddComponent<CircleCollider2D>();
            circle->radius = grid(4, 48);
            c = circle;
        }
        c->isTrigger = rng.Range(0, 5) != 0;
        o->AddComponent<Probe>();
        return o;
    };
    for (int i = 0; i < 70; ++i) objects.push_back(spawn(i));
    physics.SetLayerCollision(kZombies, kZombies, false);
    int serial = 70;
    std::set<std::pair<std::string, std::string>> heard;  // (listener, partner) pairs told to touch
    Log all;
    for (int step = 0; step < 400; ++step) {
        for (size_t i = 0; i < objects.size(); ++i) {
            Object* o = objects[i];
            Vec3& p = o->transform.localPosition;
            switch (rng.Range(0, 60)) {
            case 0: p = {grid(-320, 320), grid(-128, 128), 0}; break;  // teleport
            case 1: o->GetComponent<Collider2D>()->SetEnabled(!o->GetComponent<Collider2D>()->enabled()); break;
            case 2: o->SetActive(!o->activeSelf()); break;
            case 3: o->layer = o->layer == kZombies ? kPlants : kZombies; break;
            case 4:
                engine.Destroy(o);
                objects[i] = spawn(serial++);
                break;
            default:
                if (i % 3 == 0) p = p + Vec3{grid(-4, 4), grid(-2, 2), 0};  // walkers
            }
        }
        if (step % 97 == 50) physics.SetLayerCollision(kZombies, kZombies, step % 2 == 0);
        engine.Step(kDt);
        for (auto& line : Heard()) {
            all.push_back(line);
            size_t at = line.find_first_of("<>");
            std::string self = line.substr(0, line.find('.')), other = line.substr(at + 1);
            if (other.back() == '+') other.pop_back();
            if (line[at] == '>') EXPECT_TRUE(heard.insert({self, other}).second) << line;
            else EXPECT_EQ(heard.erase({self, other}), 1u) << line;
        }
        Heard().clear();
        // Listeners that went away no longer hear their leaves.
        std::set<std::string> live;
        for (auto& o : engine.objects())
            if (o->activeInHierarchy()) live.insert(o->name);
        std::erase_if(heard, [&](auto& h) { return !live.count(h.first); });
        if (!check) continue;
        std::set<std::pair<std::string, std::string>> expected;
        size_t pairs = 0;
        std::vector<Collider2D*> in;
        for (auto& o : engine.objects())
            if (auto* c = o->GetComponent<Collider2D>(); c && c->isActiveAndEnabled()) in.push_back(c);
        for (size_t i = 0; i < in.size(); ++i)
            for (size_t j = i + 1; j < in.size(); ++j) {
                Collider2D *a = in[i], *b = in[j];
                if (!physics.LayersCollide(a->gameObject().layer, b->gameObject().layer)) continue;
                if (!a->isTrigger && !b->isTrigger) continue;
                if (!a->OverlapsShape(*b)) continue;
                ++pairs;
                expected.insert({a->gameObject().name, b->gameObject().name});
                expected.insert({b->gameObject().name, a->gameObject().name});
            }
        EXPECT_EQ(physics.PairCount(), pairs) << "step " << step;
        if (heard != expected) {
            ADD_FAILURE() << "step " << step << ": the events disagree with an all-pairs search";
            break;
        }
    }
    return all;
}

TEST(Physics2DWorld, RandomWorldsMatchAnAllPairsSearchAndRepeatExactly) {
    Log first = RunRandomWorld(11, true);
    EXPECT_GT(first.size(), 1000u);
    EXPECT_EQ(RunRandomWorld(11, false), first);
    RunRandomWorld(12, true);
}

// --- Queries --------------------------------------------------------------------------------------

TEST_F(Physics, LinecastsFindNearestFirstByLayerMask) {
    Box("z1", {1, 0}, {0.5f, 0.5f}, kZombies);
    Box("z3", {3, 0}, {0.5f, 0.5f}, kZombies);
    Box("z2", {2, 0.1f}, {0.5f, 0.5f}, kZombies);
    Circle("plant", {2.5f, 0}, 0.2f, kPlants);
    Box("twin", {3, 0}, {0.5f, 0.5f}, kZombies);  // same shape as z3, made later
    Step();
    uint32_t zombies = 1u << kZombies;
    auto all = physics.LinecastAll({0, 0}, {5, 0}, zombies);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"z1", "z2", "z3", "twin"}));
    EXPECT_FLOAT_EQ(all[0].fraction, 0.75f / 5);
    EXPECT_FLOAT_EQ(all[0].point.x, 0.75f);
    EXPECT_EQ(Names(physics.LinecastAll({5, 0}, {0, 0}, zombies)), (std::vector<std::string>{"z3", "twin", "z2", "z1"}));
    EXPECT_EQ(Names(physics.LinecastAll({0, 0}, {5, 0}, kAll)), (std::vector<std::string>{"z1", "z2", "plant", "z3", "twin"}));
    EXPECT_EQ(physics.Linecast({0, 0}, {5, 0}, zombies)->collider->gameObject().name, "z1");
    EXPECT_EQ(physics.Linecast({0, 0}, {5, 0}, 1u << kPlants)->collider->gameObject().name, "plant");
    EXPECT_EQ(physics.Linecast({2.6f, 0}, {5, 0}, zombies)->collider->gameObject().name, "z3");
    // A start inside a collider hits it at once.
    auto inside = physics.Linecast({1.1f, 0}, {5, 0}, zombies);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->collider->gameObject().name, "z1");
    EXPECT_EQ(inside->fraction, 0);
    EXPECT_FALSE(physics.Linecast({0, 1}, {5, 1}, kAll));
    // Along a cell edge, shapes that only touch the line from either side count.
    Box("above", {1, 2.75f}, {0.5f, 0.5f}, kPlants);
    Box("below", {2, 2.25f}, {0.5f, 0.5f}, kPlants);
    Step();
    EXPECT_EQ(Names(physics.LinecastAll({0, 2.5f}, {5, 2.5f}, kAll)), (std::vector<std::string>{"above", "below"}));
    EXPECT_EQ(Names(physics.LinecastAll({5, 2.5f}, {0, 2.5f}, kAll)), (std::vector<std::string>{"below", "above"}));
    EXPECT_FALSE(physics.Linecast({0, 0}, {5, 0}, 0));
    // A zero-length cast is a point test.
    EXPECT_EQ(physics.Linecast({2, 0}, {2, 0}, kAll)->collider->gameObject().name, "z2");
    // The caller's vector is reused.
    std::vector<RaycastHit2D> out;
    out.reserve(8);
    const RaycastHit2D* storage = out.data();
    for (int i = 0; i < 3; ++i) physics.LinecastAll({0, 0}, {5, 0}, kAll, out);
    EXPECT_EQ(out.size(), 5u);
    EXPECT_EQ(out.data(), storage);
}

// Casts and picks over `count` colliders on a 16 x 8 board (a few far away or spanning many cells),
// checked against a scan of every collider, then again after everything moved (small steps across
// rows and cells, a few jumps). A sparse board has rows of cells with a few colliders in them, which
// casts along a row take a shorter way through.
void CheckQueriesAgainstAScan(uint64_t seed, int count) {
    Engine engine{{std::filesystem::temp_directory_path()}};
    Physics2D& physics = engine.physics();
    Random rng(seed);
    std::vector<Collider2D*> colliders;
    for (int i = 0; i < count; ++i) {
        Object* o = engine.CreateObject("o" + std::to_string(i));
        o->layer = rng.Range(0, 3);
        // Mostly a board of small shapes; a few far away or spanning many cells.
        float spread = i % 50 == 0 ? 400.0f : 8.0f;
        o->transform.localPosition = {rng.Range(-spread, spread), rng.Range(-spread / 2, spread / 2), 0};
        float size = i % 40 == 0 ? rng.Range(10.0f, 40.0f) : rng.Range(0.05f, 1.5f);
        if (i % 2) {
            auto* box = o->AddComponent<BoxCollider2D>();
            box->size = {size, size * rng.Range(0.2f, 2.0f)};
            colliders.push_back(box);
        } else {
            auto* circle = o->AddComponent<CircleCollider2D>();
            circle->radius = size / 2;
            colliders.push_back(circle);
        }
        if (i % 9 == 0) colliders.back()->SetEnabled(false);
    }
    engine.Step(kDt);
    auto earlier = [](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.fraction != y.fraction) return x.fraction < y.fraction;
        return x.collider->gameObject().serial() < y.collider->gameObject().serial();
    };
    std::vector<RaycastHit2D> got, want;
    for (int i = 0; i < 1400; ++i) {
        if (i == 700) {
            for (Collider2D* c : colliders) {
                Vec3& p = c->transform().localPosition;
                p = rng.Range(0, 9) ? p + Vec3{rng.Range(-0.7f, 0.7f), rng.Range(-0.7f, 0.7f), 0}
                                    : Vec3{rng.Range(-8.0f, 8.0f), rng.Range(-4.0f, 4.0f), 0};
            }
            engine.Step(kDt);
        }
        Vec2 a{rng.Range(-10.0f, 10.0f), rng.Range(-5.0f, 5.0f)}, b;
        switch (i % 7) {
        case 0: b = {a.x, rng.Range(-5.0f, 5.0f)}; break;                               // vertical
        case 1: a.y = std::round(a.y); b = {rng.Range(-10.0f, 10.0f), a.y}; break;     // along a cell edge
        case 2: b = a; break;                                                            // a point
        case 3: b = {rng.Range(-500.0f, 500.0f), rng.Range(-500.0f, 500.0f)}; break;    // very long
        case 4: b = {rng.Range(-10.0f, 10.0f), a.y}; break;                             // along a row
        default: b = {rng.Range(-10.0f, 10.0f), rng.Range(-5.0f, 5.0f)};
        }
        uint32_t mask = static_cast<uint32_t>(rng.Range(1, 15));
        want.clear();
        for (Collider2D* c : colliders) {
            if (!c->isActiveAndEnabled() || !((mask >> c->gameObject().layer) & 1u)) continue;
            float t = c->SegmentHit(a, b);
            if (t >= 0) want.push_back({c, a + (b - a) * t, t});
        }
        std::sort(want.begin(), want.end(), earlier);
        physics.LinecastAll(a, b, mask, got);
        ASSERT_EQ(got.size(), want.size()) << "cast " << i;
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].collider, want[k].collider) << "cast " << i << " hit " << k;
            EXPECT_EQ(got[k].fraction, want[k].fraction);
        }
        auto first = physics.Linecast(a, b, mask);
        ASSERT_EQ(first.has_value(), !want.empty()) << "cast " << i;
        if (first) {
            EXPECT_EQ(first->collider, want[0].collider) << "cast " << i;
        }

        std::vector<Collider2D*> picked, expected;
        physics.OverlapPoint(a, mask, picked);
        for (Collider2D* c : colliders)
            if (c->isActiveAndEnabled() && ((mask >> c->gameObject().layer) & 1u) && c->ContainsPoint(a)) expected.push_back(c);
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(picked, expected) << "point " << i;
    }
}

TEST(Physics2DWorld, QueriesMatchAScanOfEveryCollider) {
    CheckQueriesAgainstAScan(5, 400);
    CheckQueriesAgainstAScan(6, 40);
}

// A box sliding in eighths of a unit, its edges landing on the grid's cell edges (every half unit) and
// between them, in both directions: after every step, points on, just inside and just outside each edge
// and casts along its row and across it find it exactly where it is.
TEST_F(Physics, SlidingCollidersAreFoundAtEveryCellEdgeTheyReach) {
    Object* o = Box("slider", {-2, 0.25f}, {0.5f, 0.5f});
    Step();
    std::vector<Collider2D*> under;
    auto found = [&](Vec2 p) {
        physics.OverlapPoint(p, kAll, under);
        return !under.empty();
    };
    for (int k = -16; k <= 32; ++k) {
        float x = static_cast<float>(k <= 16 ? k : 32 - k) / 8;
        Move(o, {x, 0.25f});
        Step();
        SCOPED_TRACE("x " + std::to_string(x));
        constexpr float kIn = 1e-3f;
        EXPECT_TRUE(found({x - 0.25f, 0.25f}));
        EXPECT_TRUE(found({x + 0.25f, 0.25f}));
        EXPECT_TRUE(found({x - 0.25f + kIn, 0.25f}));
        EXPECT_TRUE(found({x + 0.25f - kIn, 0.25f}));
        EXPECT_FALSE(found({x - 0.25f - kIn, 0.25f}));
        EXPECT_FALSE(found({x + 0.25f + kIn, 0.25f}));
        EXPECT_TRUE(physics.Linecast({-5, 0.25f}, {5, 0.25f}, kAll));
        EXPECT_TRUE(physics.Linecast({x + 0.25f, -1}, {x + 0.25f, 1}, kAll));
        EXPECT_FALSE(physics.Linecast({x + 0.25f + kIn, -1}, {x + 0.25f + kIn, 1}, kAll));
    }
}

TEST_F(Physics, PointPicksTheLatestRegisteredFirst) {
    Object* a = Box("a", {0, 0});
    Box("b", {0.2f, 0});
    Box("c", {0.4f, 0}, {1, 1}, kPlants);
    std::vector<Collider2D*> under;
    physics.OverlapPoint({0.3f, 0}, kAll, under);
    EXPECT_EQ(Names(under), (std::vector<std::string>{"c", "b", "a"}));
    physics.OverlapPoint({0.3f, 0}, 1u << 0, under);
    EXPECT_EQ(Names(under), (std::vector<std::string>{"b", "a"}));
    // Enabled again, a collider is registered again and comes out on top.
    a->GetComponent<Collider2D>()->SetEnabled(false);
    a->GetComponent<Collider2D>()->SetEnabled(true);
    physics.OverlapPoint({0.3f, 0}, kAll, under);
    EXPECT_EQ(Names(under), (std::vector<std::string>{"a", "c", "b"}));
    engine.Destroy(a);
    physics.OverlapPoint({0.3f, 0}, kAll, under);
    EXPECT_EQ(Names(under), (std::vector<std::string>{"c", "b"}));
}

TEST_F(Physics, QueriesSeeWhereTheLastStepFoundEachCollider) {
    Object* a = Box("a", {0, 0});
    Step();
    Move(a, {3, 0});
    // Until the next step the world still has it at 0, whatever moved in between.
    EXPECT_TRUE(physics.Linecast({0, -1}, {0, 1}, kAll));
    EXPECT_FALSE(physics.Linecast({3, -1}, {3, 1}, kAll));
    Step();
    EXPECT_FALSE(physics.Linecast({0, -1}, {0, 1}, kAll));
    EXPECT_TRUE(physics.Linecast({3, -1}, {3, 1}, kAll));
    // A collider enabled during a frame is found at once, where it was enabled.
    Box("b", {6, 0});
    EXPECT_EQ(physics.Linecast({6, -1}, {6, 1}, kAll)->collider->gameObject().name, "b");
}

}  // namespace

