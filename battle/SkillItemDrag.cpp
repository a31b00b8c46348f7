/*
 * Lets a dragged skill figure pick its target from the objects its collider meets. The skill's id
 * gives one layer; objects on that layer are listed as they enter, and the newest becomes
 * targetObject and is enlarged. When one leaves, the last remaining entry becomes the target.
 * SkillItem reads targetObject at the release and uses the same TargetLayer to refuse unknown ids.
 */
#include "battle/SkillItemDrag.h"

#include <algorithm>

#include "lane/GameLayers.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

ENGINE_REGISTER_COMPONENT(SkillItemDrag)

namespace {
void SetScale(const engine::ObjRef& ref, engine::Vec2 scale) {
    // Sets the scale outright instead of multiplying, so repeated calls do not add up.
    if (engine::Object* o = ref.get()) o->transform.localScale = scale;
}
}  // namespace

// The groups must agree with SkillItem::Apply, which looks for a plant, a cannon or a lane object
// under the same ids; -1 means no target.
int SkillItemDrag::TargetLayer(engine::Engine& engine, int id) {
    const GameLayers& layers = GameLayers::Of(engine);
    switch (id) {
        case 0:
        case 1:
        case 3:
        case 4:
            return layers.plants;
        case 2:
            return layers.all;
        case 5:
        case 6:
            return layers.zombies;
        default:
            return -1;
    }
}

void SkillItemDrag::SetOder(int oder) {
    auto* skeleton = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (engine::MeshRenderer* body = skeleton ? skeleton->meshRenderer() : nullptr) body->sortingOrder = oder;
}

void SkillItemDrag::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& o = other.gameObject();
    int layer = TargetLayer(engine(), id);
    if (layer < 0 || o.layer != layer) return;
    tempsObject.emplace_back(&o);
    // The whole list is reset before the newest is enlarged: with A listed and B entering, A goes
    // to 1 and B to kHighlight.
    for (auto& candidate : tempsObject) SetScale(candidate, {1, 1});
    targetObject = tempsObject.back();
    SetScale(targetObject, {kHighlight, kHighlight});
}

void SkillItemDrag::OnTriggerExit2D(engine::Collider2D& other) {
    engine::Object* o = &other.gameObject();
    int layer = TargetLayer(engine(), id);
    if (layer < 0 || o->layer != layer) return;
    // Entries whose object is gone are dropped too, so that back() below cannot pick one.
    std::erase_if(tempsObject, [o](const engine::ObjRef& r) { return !r || r.get() == o; });
    if (tempsObject.empty()) {
        SetScale(targetObject, {1, 1});
        targetObject = engine::ObjRef();
        return;
    }
    for (auto& candidate : tempsObject) SetScale(candidate, {1, 1});
    // The new target is not enlarged: only an entering candidate is.
    targetObject = tempsObject.back();
}

void SkillItemDrag::OnDisable() {
    // A destroyed figure hears no leave events of its own, so nothing would shrink its target back: the
    // plant or monster would keep the highlight, and its collider the larger size, for good.
    for (auto& candidate : tempsObject) SetScale(candidate, {1, 1});
    SetScale(targetObject, {1, 1});
    tempsObject.clear();
    targetObject = engine::ObjRef();
}

void SkillItemDrag::Fields(engine::FieldVisitor& v) {
    v("targetObject", targetObject)("tempsObject", tempsObject)("id", id)("row", row);
}
