/*
 * Keeps a shield's strength and shows its wear. A blow only changes the numbers and sets
 * `updated`; the next Update redraws the slot once, however many blows landed in between. When the
 * share reaches zero, that redraw clears the slot and sets isDestroy, and the next blow then
 * deactivates the object.
 */
#include "monsters/Seld.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Object.h"

ENGINE_REGISTER_COMPONENT(Seld)

void Seld::Fields(engine::FieldVisitor& v) {
    v("pecentSeld", pecentSeld)("seldSlot", seldSlot)("seldCraftAttackment", seldCraftAttackment)(
        "skeletonAnimation", skeletonAnimation)("maxValue", maxValue)("value", value)("isDestroy", isDestroy)(
        "updated", updated);
}

void Seld::TakenDamage(int damage) {
    if (isDestroy) {
        gameObject().SetActive(false);
        return;
    }
    // The value may fall below zero; UpdateSeld treats any share of zero or less as used up.
    value -= damage;
    // A shield authored without strength counts as used up rather than dividing by zero.
    pecentSeld = maxValue > 0 ? static_cast<float>(value) / static_cast<float>(maxValue) : 0.0f;
    updated = true;
}

void Seld::Update() {
    if (updated) UpdateSeld();
}

void Seld::OnMouseDown() { TakenDamage(kPressDamage); }

void Seld::UpdateSeld() {
    // Cleared before the early returns, so a missing picture logs once per change and not every
    // frame.
    updated = false;
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (pecentSeld <= 0) {
        isDestroy = true;
        if (skeleton) skeleton->ClearAttachment(seldSlot);
        return;
    }
    std::string picture;
    if (pecentSeld >= 1) {
        picture = kWholeAttachment;
    } else {
        // Quarters of wear, from least worn [0] (0.75 up to 1) to most worn [3] (below 0.25).
        size_t index = pecentSeld < 0.25f ? 3 : pecentSeld < 0.5f ? 2 : pecentSeld < 0.75f ? 1 : 0;
        // With maxValue 200, a value of 90 gives 0.45 and index 2, which needs at least three
        // pictures; a shorter list leaves the old picture showing.
        if (index >= seldCraftAttackment.size()) {
            engine::LogWarning("Seld " + transform().Path() + ": no wear picture " + std::to_string(index));
            return;
        }
        picture = seldCraftAttackment[index];
    }
    if (skeleton) skeleton->SetAttachment(seldSlot, picture);
}
