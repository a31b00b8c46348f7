/*
 * Tells whether a plant may be placed on a cell and exposes the cell's fields to a visitor.
 */
#include "lane/Cell.h"

#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/physics2d/Collider2D.h"

ENGINE_REGISTER_COMPONENT(Cell)

bool Cell::AcceptsPlant() const {
    auto* collider = gameObject().GetComponent<engine::Collider2D>();
    // A cell without a collider refuses plants too.
    return collider && collider->isActiveAndEnabled() && !hasPlant;
}

void Cell::Fields(engine::FieldVisitor& v) {
    v("id", id)("row", row)("colum", colum)("type", type)("hasPlant", hasPlant);
}
