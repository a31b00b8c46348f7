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

}  // namespace
