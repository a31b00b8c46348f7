/*
 * Widens the shooter's line test from the first collider to the whole line, so a monster of
 * another row standing in front does not hide one in the plant's own row.
 */
#include "plants/ArcherFlower.h"

#include "lane/BaseOder.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"

ENGINE_REGISTER_COMPONENT(ArcherFlower)

bool ArcherFlower::FindZombie() {
    if (!start || !end) return false;
    engine().physics().LinecastAll(start->transform.position().xy(), end->transform.position().xy(),
                                   zombiesMask_, hits_);
    int row = OwnRow();
    for (const auto& hit : hits_) {
        engine::Object& o = hit.collider->gameObject();
        if (!IsZombie(o)) continue;
        // A tagged collider whose own object has no BaseOder is skipped, not counted as row 0.
        auto* order = o.GetComponent<BaseOder>();
        if (order && order->row == row) return true;
    }
    return false;
}
