#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {
class Collider2D;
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

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    // The ghost goes with the figure.
    void OnDestroy() override;

    void Fields(engine::FieldVisitor& v) override;
};
