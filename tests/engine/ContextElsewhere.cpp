#include <string>

#include "engine/Engine.h"

// A context type named like one of EngineTeardownTest.cpp's, in an unnamed namespace of its own.
namespace {
struct Tally {
    std::string kept = "elsewhere";
};
}  // namespace

void* TallyElsewhere(engine::Engine& engine) {
    return &engine.Context<Tally>();
}
