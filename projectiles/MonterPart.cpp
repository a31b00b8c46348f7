/*
 * Climbs from a struck part to the object two levels above it.
 */
#include "projectiles/MonterPart.h"

#include "engine/Object.h"

engine::Object& MonterRootOf(engine::Object& hit) {
    if (!hit.GetComponent<MonterPart>()) return hit;
    engine::Transform* p = hit.transform.parent();
    // A part with fewer than two ancestors stands for itself.
    if (!p || !p->parent()) return hit;
    return p->parent()->object();
}
