/*
 * Finds or creates the shared canvas and checks whether a template's JSON file exists, which
 * decides how GetPanel builds a panel.
 */
#include "ui/UIManager.h"

#include <filesystem>

#include "engine/Resources.h"

engine::Object* UIManager::Canvas(engine::Engine& engine) {
    if (engine::Object* c = engine.Find(kCanvasName)) return c;
    engine::Object* c = engine.CreateObject(kCanvasName);
    engine.DontDestroyOnLoad(c);
    return c;
}

bool UIManager::HasTemplate(engine::Engine& engine, const std::string& path) {
    auto file = engine.resources().Resolve(path + ".json");
    std::error_code ec;
    // With the error code passed in, a filesystem error reads as a missing template instead of
    // throwing.
    return file && std::filesystem::exists(*file, ec);
}
