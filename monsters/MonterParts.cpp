/*
 * Climbs from a struck part to its grandparent, and gives back the struck object itself when the
 * hierarchy is shallower than that.
 */
#include "monsters/MonterParts.h"

#include "engine/Object.h"
#include "monsters/Body.h"
#include "monsters/Seld.h"

engine::Object& MonterRootOf(engine::Object& hit) {
    if (!hit.GetComponent<Body>() && !hit.GetComponent<Seld>()) return hit;
    engine::Transform* p = hit.transform.parent();
    if (!p || !p->parent()) return hit;
    return p->parent()->object();
}
