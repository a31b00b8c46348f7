/*
 * Fills a loading bar in timed steps and then changes scene. The first loader to wake holds the
 * engine-wide slot; Start runs the routine for that one alone, and the routine does the rest by
 * waiting between steps.
 */
#include "legacy/LoadManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(LoadManager)

namespace {
struct LiveLoader {
    LoadManager* loader = nullptr;
};
}  // namespace

LoadManager* LoadManager::instance(engine::Engine& engine) { return engine.Context<LiveLoader>().loader; }

void LoadManager::Fields(engine::FieldVisitor& v) { v("Bar", Bar)("time", time); }

void LoadManager::Awake() {
    LoadManager*& live = engine().Context<LiveLoader>().loader;
    if (live && live != this) {
        engine().Destroy(&gameObject());
        return;
    }
    live = this;
}

void LoadManager::OnDestroy() {
    LoadManager*& live = engine().Context<LiveLoader>().loader;
    if (live == this) live = nullptr;
}

void LoadManager::Start() {
    // A duplicate marked for destruction in Awake may still get here; without this test it would
    // run a second countdown and load the scene again.
    if (instance(engine()) != this) return;
    if (auto* image = Bar ? Bar->GetComponent<engine::Image>() : nullptr) image->SetFillAmount(time);
    StartRoutine(LoadIE());
}

engine::Routine LoadManager::LoadIE() {
    for (int step = 0; step < kSteps; ++step) {
        co_await engine::Wait(kStep);
        // Starting from 0, time reaches about 1.1 after the eleven steps.
        time += kGrowth;
        if (auto* image = Bar ? Bar->GetComponent<engine::Image>() : nullptr) image->SetFillAmount(time);
    }
    co_await engine::Wait(kLastWait);
    engine().LoadScene("Menu");
}
