/*
 * Computes an entry's cell from its index and both rectangles' sizes, and attaches press actions
 * to entry buttons.
 */
#include "panelkit/EntryGrid.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void EntryGrid::Place(engine::Object& entry, engine::Object* parent, size_t index, float gap) {
    auto* rt = entry.GetComponent<engine::RectTransform>();
    auto* area = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt || !area) return;
    engine::Vec2 cell = rt->size();
    // The last cell needs no gap after it, so one gap is added to the width: 320 wide with cells
    // of 100 and gap 10 gives 330 / 110 = 3. At least one column is kept.
    int perRow = std::max(1, static_cast<int>((area->size().x + gap) / (cell.x + gap)));
    int col = static_cast<int>(index) % perRow, row = static_cast<int>(index) / perRow;
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({col * (cell.x + gap), -row * (cell.y + gap)});
}

void EntryGrid::OnPress(engine::Object& entry, std::function<void()> action) {
    if (auto* b = entry.GetComponent<engine::Button>())
        b->onClick.AddListener(std::move(action));
    else
        engine::LogWarning("UI: the selection entry " + entry.name + " has no button");
}
