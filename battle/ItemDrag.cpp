/*
 * Tracks the free cells under a dragged plant figure and shows the player whether and where the
 * plant would stand. Entering a free cell makes it the target, restores the figure's colours and
 * puts the ghost there; leaving the last listed cell clears the target, reddens the figure and
 * hides the ghost. Start has to record the colours before a tint can show.
 */
#include "battle/ItemDrag.h"

#include <algorithm>

#include "lane/BaseOder.h"
#include "lane/Cell.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(ItemDrag)

void ItemDrag::TempInCellPref(const engine::TemplateRef& pref) {
    tempInCellPref = pref;
    // A repeated call destroys the earlier ghost first, since tempInCell holds just one and
    // OnDestroy reaches no other.
    if (tempInCell) engine().Destroy(tempInCell.get());
    engine::Object* ghost = engine().Instantiate(pref, transform().position());
    tempInCell = engine::ObjRef(ghost);
    if (ghost) ghost->SetActive(false);
}

void ItemDrag::SetOder(int oder) {
    auto* skeleton = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (engine::MeshRenderer* body = skeleton ? skeleton->meshRenderer() : nullptr) body->sortingOrder = oder;
}

void ItemDrag::Start() {
    std::vector<engine::Renderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    // Recorded before the first tint; a ShowPlaceable call made earlier finds an empty list and
    // only sets placeable_, so the last line here applies that state.
    for (engine::Renderer* r : renderers) colours_.emplace_back(r, r->color);
    ShowPlaceable(static_cast<bool>(cellTarget));
}

void ItemDrag::ShowPlaceable(bool placeable) {
    placeable_ = placeable;
    for (auto& [renderer, own] : colours_) {
        engine::Color c = own;
        // Tinted from the recorded colour, not the present one, so repeated refusals do not darken
        // it further: a green of 0.6 gives 0.27 each time.
        if (!placeable) c = {own.r * kRefusedTint.r, own.g * kRefusedTint.g, own.b * kRefusedTint.b, own.a * kRefusedTint.a};
        renderer->color = c;
    }
}

void ItemDrag::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& o = other.gameObject();
    auto* cell = o.GetComponent<Cell>();
    if (!cell || cell->hasPlant) return;
    cellTargetList.emplace_back(&o);
    cellTarget = cellTargetList.back();
    ShowPlaceable(true);
    if (engine::Object* ghost = tempInCell.get()) {
        engine::Vec3 at = o.transform.position();
        // The ghost keeps its own depth and takes only x and y from the cell.
        ghost->transform.SetPosition({at.x, at.y, ghost->transform.position().z});
        ghost->SetActive(true);
        // Ordered once awake: ordering reaches only active renderers.
        if (auto* order = ghost->GetComponent<BaseOder>()) order->TempSkeletonOderByRow(cell->row);
    }
}

void ItemDrag::OnTriggerExit2D(engine::Collider2D& other) {
    if (cellTargetList.empty()) return;
    engine::Object* o = &other.gameObject();
    std::erase_if(cellTargetList, [o](const engine::ObjRef& r) { return r.get() == o; });
    if (!cellTargetList.empty()) return;
    cellTarget = engine::ObjRef();
    ShowPlaceable(false);
    if (engine::Object* ghost = tempInCell.get()) ghost->SetActive(false);
}

void ItemDrag::OnDestroy() {
    if (engine::Object* ghost = tempInCell.get()) engine().Destroy(ghost);
}

void ItemDrag::Fields(engine::FieldVisitor& v) {
    v("cellTarget", cellTarget)("tempInCellPref", tempInCellPref)("tempInCell", tempInCell)("cellTargetList", cellTargetList);
}
