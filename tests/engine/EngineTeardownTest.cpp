/*
 * Checks that an engine keeps one context per type, apart from those of other engines and of a
 * same-named type in another source file, and that contexts last until its objects are destroyed.
 * The component counts its destruction in its engine's context and copies the count to a static,
 * which can still be read once the engine is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"

void* TallyElsewhere(engine::Engine& engine);  // ContextElsewhere.cpp

namespace {

struct Tally {
    int destroyed = 0;
};

class CountsDestruction : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(CountsDestruction)
    static inline int seen = 0;  // the count its last OnDestroy read from its engine's context
    void OnDestroy() override { seen = ++engine().Context<Tally>().destroyed; }
};

TEST(EngineTeardown, SameNamedTypesOfTwoUnnamedNamespacesGetTwoContexts) {
    engine::Engine a({std::filesystem::temp_directory_path()});
    a.Context<Tally>().destroyed = 7;
    EXPECT_NE(TallyElsewhere(a), static_cast<void*>(&a.Context<Tally>()));
    EXPECT_EQ(a.Context<Tally>().destroyed, 7);
}

TEST(EngineTeardown, ContextsBelongToOneEngineAndOutliveItsObjects) {
    engine::Engine a({std::filesystem::temp_directory_path()});
    engine::Engine b({std::filesystem::temp_directory_path()});
    a.Context<Tally>().destroyed = 5;
    EXPECT_EQ(b.Context<Tally>().destroyed, 0);
    EXPECT_EQ(&a.Context<Tally>(), &a.Context<Tally>());

    // Tearing down an engine destroys its objects while their contexts are still there.
    auto world = std::make_unique<engine::Engine>(engine::Engine::Config{std::filesystem::temp_directory_path()});
    world->CreateObject("counted")->AddComponent<CountsDestruction>();
    world->Step(1.0f / 60);
    world.reset();
    // The new engine's tally starts at 0, so one OnDestroy makes it 1.
    EXPECT_EQ(CountsDestruction::seen, 1);
}

}  // namespace
