#include "profile/BrawnManager.h"

#include "engine/Engine.h"

BrawnManager& BrawnManager::Instance(engine::Engine& engine) { return engine.Context<BrawnManager>(); }
