#pragma once
#include <algorithm>
#include <vector>

// Stable sort of a catalogue's records by id, ascending; an ordered array stays as it is.
template <class Record>
void OrderById(std::vector<Record>& records) {
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) { return a.id < b.id; });
}
