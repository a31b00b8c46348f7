/*
 * Works out the alpha and input flags an object ends up with from the enabled groups on it and
 * above it. StateFor runs Apply down the chain of parents; Apply alone is one step, for a caller
 * that already holds the parent's state. Switching a group on or off tells the interface.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/ComponentKind.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup)

void CanvasGroup::Fields(FieldVisitor& v) {
    v("alpha", alpha)("interactable", interactable)("blocksRaycasts", blocksRaycasts)("ignoreParentGroups",
                                                                                     ignoreParentGroups);
}

void CanvasGroup::OnEnable() { engine().ui().InterfaceChanged(); }

void CanvasGroup::OnDisable() { engine().ui().InterfaceChanged(); }

CanvasGroup::State CanvasGroup::Apply(const Object& o, State s) {
    for (auto& c : o.components()) {
        auto* g = ComponentKind::Cast<CanvasGroup>(c.get());
        if (!g || !g->enabled()) continue;
        // Drops what was gathered so far: with 0.5 from above and 0.8 here the result is 0.8, not
        // 0.4.
        if (g->ignoreParentGroups) s = State{};
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    }
    return s;
}

CanvasGroup::State CanvasGroup::StateFor(const Object& o) {
    std::vector<const Object*> chain;
    for (const Object* p = &o; p; p = p->transform.parent() ? &p->transform.parent()->object() : nullptr)
        chain.push_back(p);
    State s;
    // From the root down, so that a group ignoring its parents resets what lies above it and not
    // what lies below.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = Apply(**it, s);
    return s;
}

}  // namespace engine
