/*
 * Passes a hit or a teleport on one body part up to the object two parents above it. Both look up
 * that owner first and do nothing when there is none.
 */
#include "monsters/Body.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "monsters/MonterHealth.h"

ENGINE_REGISTER_COMPONENT(Body)

void Body::Fields(engine::FieldVisitor& v) { v("row", row); }

engine::Object* Body::Owner() const {
    engine::Transform* p = transform().parent();
    if (p && p->parent()) return &p->parent()->object();
    engine::LogWarning("Body " + transform().Path() + " is not two levels below a monster; ignored");
    return nullptr;
}

void Body::TakenDamage(int damage) {
    engine::Object* owner = Owner();
    if (!owner) return;
    // An owner without MonterHealth ignores the damage, with no log line.
    if (auto* health = owner->GetComponent<MonterHealth>()) health->TakenDamage(static_cast<float>(damage));
}

void Body::Teleport(engine::Vec3 pos) {
    if (engine::Object* owner = Owner()) owner->transform.SetPosition(pos);
}
