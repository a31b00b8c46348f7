/*
 * Keeps the waiting routines in a binary min-heap of borrowed pointers, the earliest wake time at
 * the front. Place writes an entry's slot together with its heap position, so Remove can go
 * straight to it without searching.
 */
#include "engine/RoutineTimers.h"

#include "engine/Engine.h"

namespace engine {

bool RoutineTimers::Before(const RoutineEntry* a, const RoutineEntry* b) {
    return a->wakeAt != b->wakeAt ? a->wakeAt < b->wakeAt : a->id < b->id;
}

void RoutineTimers::Place(size_t i, RoutineEntry* e) {
    heap_[i] = e;
    e->slot = i;
}

// Holds the entry out while later parents shift down, then writes it once; that last Place also
// gives a newly pushed entry its slot.
void RoutineTimers::Up(size_t i) {
    RoutineEntry* e = heap_[i];
    while (i > 0) {
        size_t parent = (i - 1) / 2;
        if (!Before(e, heap_[parent])) break;
        Place(i, heap_[parent]);
        i = parent;
    }
    Place(i, e);
}

void RoutineTimers::Down(size_t i) {
    RoutineEntry* e = heap_[i];
    size_t n = heap_.size();
    for (;;) {
        size_t child = 2 * i + 1;
        if (child >= n) break;
        if (child + 1 < n && Before(heap_[child + 1], heap_[child])) ++child;
        if (!Before(heap_[child], e)) break;
        Place(i, heap_[child]);
        i = child;
    }
    Place(i, e);
}

void RoutineTimers::Push(RoutineEntry* e) {
    heap_.push_back(e);
    Up(heap_.size() - 1);
}

void RoutineTimers::Remove(RoutineEntry* e) {
    size_t i = e->slot;
    RoutineEntry* last = heap_.back();
    heap_.pop_back();
    if (i == heap_.size()) return;
    Place(i, last);
    // The last entry may come from another branch and belong higher or lower than the hole.
    Up(i);
    Down(last->slot);
}

}  // namespace engine
