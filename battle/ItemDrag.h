#pragma once
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {
class Collider2D;
class Renderer;
}

// The figure a plant card drags over the board. Its trigger collider finds the free cells it overlaps;
// the cell entered last among those still overlapped is where the plant would stand, and the ghost
// (a translucent copy of the plant) shows it there.
class ItemDrag : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(ItemDrag)

    engine::ObjRef cellTarget;
    engine::TemplateRef tempInCellPref;
    engine::ObjRef tempInCell;
    std::vector<engine::ObjRef> cellTargetList;  // free cells overlapped, in the order they were entered

    const engine::TemplateRef& TempInCellPref() const { return tempInCellPref; }
    // Keeps the ghost template and makes the ghost from it, hidden until a cell is entered.
    void TempInCellPref(const engine::TemplateRef& pref);
    engine::Object* CellTarget() const { return cellTarget.get(); }
    void CellTarget(engine::Object* cell) { cellTarget = engine::ObjRef(cell); }

    // The sorting order of the figure's skeleton renderer.
    void SetOder(int oder);

    // Red while there is no cell to stand on (no cell under it, a taken one, a closed lane), its own
    // colours over a free cell.
    void ShowPlaceable(bool placeable);
    bool Placeable() const { return placeable_; }
    static constexpr engine::Color kRefusedTint{1, 0.45f, 0.45f, 0.75f};

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    // The ghost goes with the figure.
    void OnDestroy() override;

    void Fields(engine::FieldVisitor& v) override;

private:
    bool placeable_ = false;  // no cell under it until one is entered
    std::vector<std::pair<engine::Renderer*, engine::Color>> colours_;  // each renderer's own, at the start
};
