/*
 * Shifts an object along its own axes each frame while isMove is set, and for the Bullet style
 * also bends the path and destroys the object below minY.
 */
#include "monsters/Movement.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Translate.h"

ENGINE_REGISTER_COMPONENT(Movement)

void Movement::Fields(engine::FieldVisitor& v) {
    v("velocity", velocity)("gravity", gravity)("basicSpeed", basicSpeed)("speed", speed)("style", style)(
        "isMove", isMove)("minY", minY);
}

void Movement::Update() {
    if (isMove) {
        engine::TranslateSelf(transform(), velocity * (speed * engine().deltaTime()));
        // Gravity bends a thrown arc once per frame, independent of the frame time.
        if (style == Style::Bullet) velocity.y -= gravity;
    }
    // Tested outside isMove, so a halted bullet below the limit is removed too.
    if (style == Style::Bullet && transform().position().y < minY) engine().Destroy(&gameObject());
}
