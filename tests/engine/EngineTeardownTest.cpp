#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"

namespace {

class Sleeper : public engine::Component {
public:
    LANEHOLD_COMPONENT_TYPE(Sleeper)
    engine::Routine Sleep() { co_await engine::Wait(100); }
};

TEST(EngineTeardown, AnEngineDestroyedWithRoutinesStillWaitingEndsCleanly) {
    auto world = std::make_unique<engine::Engine>(engine::Engine::Config{std::filesystem::temp_directory_path()});
    auto* s = world->CreateObject("sleeper")->AddComponent<Sleeper>();
    s->StartRoutine(s->Sleep());
    world->Step(1.0f / 60);
    world.reset();  // must not touch the routine frames it has already freed
    SUCCEED();
}

struct Tally {
    int destroyed = 0;
};

class CountsDestruction : public engine::Component {
public:
    LANEHOLD_COMPONENT_TYPE(CountsDestruction)
    void OnDestroy() override { ++engine().Context<Tally>().destroyed; }
};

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
}

}  // namespace
