#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/Engine.h"

using namespace engine;

namespace {

// The plane revision tells a cache whether position(), rotation() and lossyScale() may have changed: it
// must move for every change of the transform or of any ancestor (the local values are plain fields, so
// it compares them), and only then.
// Revisions are numbered by the world: a fresh world numbers its transforms the same whatever other
// worlds of the process did before.
TEST(TransformRevision, AFreshWorldNumbersAsAnyOtherFreshWorld) {
    auto firstRevision = [] {
        Engine engine{{std::filesystem::temp_directory_path()}};
        Object* o = engine.CreateObject("o");
        o->transform.localPosition.x = 1;
        return o->transform.PlaneRevision();
    };
    uint64_t alone = firstRevision();
    Engine busy{{std::filesystem::temp_directory_path()}};
    for (int i = 0; i < 50; ++i) {
        Object* o = busy.CreateObject("busy");
        o->transform.localPosition.x = static_cast<float>(i);
        o->transform.PlaneRevision();
    }
    EXPECT_EQ(firstRevision(), alone);
}

TEST(TransformRevision, MovesWithEveryChangeAlongTheChainAndOnlyThen) {
    Engine engine{{std::filesystem::temp_directory_path()}};
    Object* root = engine.CreateObject("root");
    Object* mid = engine.CreateObject("mid", root);
    Object* leaf = engine.CreateObject("leaf", mid);
    Object* other = engine.CreateObject("other", root);
    Transform& t = leaf->transform;
    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    const Case cases[] = {
        {"own x", [&] { t.localPosition.x = 1; }, true},
        {"own y", [&] { t.localPosition.y = -2; }, true},
        {"own rotation", [&] { t.localRotation = 30; }, true},
        {"own scale", [&] { t.localScale.y = 3; }, true},
        {"own z", [&] { t.localPosition.z = 7; }, false},
        {"the same value written again", [&] { t.localPosition.x = 1; }, false},
        {"a value changed and put back", [&] { t.localScale.y = 4, t.localScale.y = 3; }, false},
        {"parent's x", [&] { mid->transform.localPosition.x = 5; }, true},
        {"parent's rotation", [&] { mid->transform.localRotation = 90; }, true},
        {"grandparent's y", [&] { root->transform.localPosition.y = 1; }, true},
        {"grandparent's scale", [&] { root->transform.localScale = {2, 2}; }, true},
        {"grandparent's z", [&] { root->transform.localPosition.z = -4; }, false},
        {"reparented to a sibling of its parent", [&] { t.SetParent(&other->transform, false); }, true},
        {"old parent moved", [&] { mid->transform.localPosition.x = 9; }, false},
        {"new parent moved", [&] { other->transform.localPosition.x = 9; }, true},
        {"reparented to the root, keeping its place", [&] { t.SetParent(nullptr); }, true},
        {"former ancestors moved", [&] { root->transform.localPosition.x = 3; }, false},
        {"its own child moved", [&] { engine.CreateObject("kid", leaf)->transform.localPosition.x = 1; }, false},
    };
    uint64_t last = t.PlaneRevision();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        uint64_t now = t.PlaneRevision();
        EXPECT_EQ(now != last, c.moves);
        // Asking again without a change gives the same number.
        EXPECT_EQ(t.PlaneRevision(), now);
        last = now;
    }
}

}  // namespace
