/*
 * Turns a lane row into sorting orders for the renderers of one object. The row-based methods ask
 * OderOfRow first and then write the result to mesh, sprite or particle renderers; a row outside
 * 0..4 yields no order, so the renderers keep the one they have. setOderAll and FindChild take a
 * ready order instead and do no row check.
 */
#include "lane/BaseOder.h"

#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(BaseOder)

void BaseOder::Row(int value) {
    // Stored without a range check: a row such as 7 is kept, while SkeletonOderByRow leaves the
    // renderers as they were.
    row = value;
    if (setOder) SkeletonOderByRow(value);
}

// With the default bases and offset, row 2 gives 25 + 2 = 27.
std::optional<int> BaseOder::OderOfRow(int _row) const { return RowOrderOf(Bases(), addOderByType, _row); }

void BaseOder::SkeletonOderByRow(int _row) {
    auto oder = OderOfRow(_row);
    if (!oder) return;
    if (auto* mesh = gameObject().GetComponentInChildren<engine::MeshRenderer>()) mesh->sortingOrder = *oder;
    if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>()) sprite->sortingOrder = *oder;
}

void BaseOder::TempSkeletonOderByRow(int _row) { SkeletonOderByRow(_row); }

void BaseOder::ImageOderByRow(int _row) {
    auto oder = OderOfRow(_row);
    if (!oder) return;
    if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>()) sprite->sortingOrder = *oder;
}

void BaseOder::SetBulletOderByRow(int _row) {
    auto oder = OderOfRow(_row);
    if (!oder) return;
    ImageOderByRow(_row);
    SetParticleRowOder(_row);
}

void BaseOder::SetParticleRowOder(int _row) {
    if (auto oder = OderOfRow(_row)) setOderAll(*oder);
}

void BaseOder::setOderAll(int oder) { SetParticleOrders(gameObject(), oder); }

void BaseOder::FindChild(engine::Transform& tran, int oder) { SetSpriteOrdersInHierarchy(tran, oder); }

void BaseOder::FindChildSetRow(engine::Transform& tran, int row) {
    if (auto* b = tran.object().GetComponent<BaseOder>()) b->Row(row);
    for (engine::Transform* child : tran.children()) FindChildSetRow(*child, row);
}

void BaseOder::Fields(engine::FieldVisitor& v) {
    v("minOderRow1", minOderRow1)("minOderRow2", minOderRow2)("minOderRow3", minOderRow3)("minOderRow4", minOderRow4)(
        "minOderRow5", minOderRow5)("addOderByType", addOderByType)("setOder", setOder)("row", row);
}
