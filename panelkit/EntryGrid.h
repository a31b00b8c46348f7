#pragma once
#include <cstddef>
#include <functional>

namespace engine {
class Object;
}

// Lays the entries of a selection list out in their parent's rectangle and binds their presses.
struct EntryGrid {
    // Entry `index` goes row by row from the top left, as many to a row as fit, `gap` apart.
    static void Place(engine::Object& entry, engine::Object* parent, size_t index, float gap = 10);
    // Pressing the entry's button runs `action`; an entry without a button is logged.
    static void OnPress(engine::Object& entry, std::function<void()> action);
};
