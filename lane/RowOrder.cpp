/*
 * Computes sorting orders from lane rows and writes them to sprite and particle renderers. The two
 * row functions return nothing for a row outside 0..4, and SetCarrierRowOrder stops on that before
 * it touches a renderer.
 */
#include "lane/RowOrder.h"

#include <vector>

#include "engine/Object.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

std::optional<int> RowOrderOf(const std::array<int, kRowCount>& bases, int offset, int row) {
    // This check has to precede the cast: a negative row would become a huge index.
    if (row < 0 || row >= kRowCount) return std::nullopt;
    return bases[static_cast<size_t>(row)] + offset;
}

std::optional<int> StraightBulletOrder(int oderDelta, int row) {
    if (row < 0 || row >= kRowCount) return std::nullopt;
    return oderDelta + 5 * (row + 1);
}

void SetSpriteOrdersInHierarchy(engine::Transform& tran, int oder) {
    if (auto* sprite = tran.object().GetComponent<engine::SpriteRenderer>()) sprite->sortingOrder = oder;
    for (engine::Transform* child : tran.children()) SetSpriteOrdersInHierarchy(*child, oder);
}

void SetParticleOrders(engine::Object& object, int oder) {
    // The object's own renderer is reached by direct lookup, so it does not depend on the search
    // of active descendants below.
    if (object.GetComponent<engine::ParticleSystem>())
        if (auto* own = object.GetComponent<engine::ParticleRenderer>()) own->sortingOrder = oder;
    // Particle renderers in a hierarchy where no particle system is found keep their order.
    if (!object.GetComponentInChildren<engine::ParticleSystem>()) return;
    std::vector<engine::ParticleRenderer*> renderers;
    object.GetComponentsInChildren(renderers);
    for (auto* r : renderers) r->sortingOrder = oder;
}

void SetCarrierRowOrder(engine::Object& object, const std::array<int, kRowCount>& bases, int offset, int row) {
    // With the default bases and kCarrierTypeOffset, row 1 gives 15 + 3 = 18, one above a default
    // lane object's 17.
    auto oder = RowOrderOf(bases, offset, row);
    if (!oder) return;
    SetParticleOrders(object, *oder);
    SetSpriteOrdersInHierarchy(object.transform, *oder);
}
