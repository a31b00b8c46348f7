#pragma once
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// A 1280x720 canvas on a 1280x720 screen (one unit = one pixel) and helpers to add elements to it.
namespace uitest {

class UiScene {
public:
    engine::Engine engine{{std::filesystem::temp_directory_path()}};
    engine::Object* root = engine.CreateObject("Canvas");
    engine::Canvas* canvas = root->AddComponent<engine::Canvas>();

    // An element of `size` whose centre sits at `pos` from the parent's centre.
    template <class... Components>
    engine::Object* Add(const std::string& name, engine::Vec2 pos, engine::Vec2 size, engine::Object* parent = nullptr) {
        engine::Object* o = engine.CreateObject(name, parent ? parent : root);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        (o->AddComponent<Components>(), ...);
        return o;
    }
    // Canvas units (origin centre, y up) to screen pixels (origin top left, y down).
    static engine::Vec2 Screen(float x, float y) { return {640 + x, 360 - y}; }
};

}  // namespace uitest
