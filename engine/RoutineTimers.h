#pragma once
#include <cstddef>
#include <vector>

namespace engine {

struct RoutineEntry;

// Routines waiting for a time, earliest first (then by start order): the frame loop looks only at those
// that are due, so a thousand routines on a long wait cost nothing per frame. Each entry knows its
// place (RoutineEntry::slot), so a stopped routine leaves at once.
class RoutineTimers {
public:
    bool empty() const { return heap_.empty(); }
    RoutineEntry* Top() const { return heap_.front(); }
    void Push(RoutineEntry* e);
    void Remove(RoutineEntry* e);

private:
    static bool Before(const RoutineEntry* a, const RoutineEntry* b);
    void Place(size_t i, RoutineEntry* e);
    void Up(size_t i);
    void Down(size_t i);

    std::vector<RoutineEntry*> heap_;
};

}  // namespace engine
