#pragma once
#include "engine/Component.h"

namespace engine {

class Object;

// Alpha, interactivity and raycast blocking for an element and everything below it. Nested groups
// multiply alpha and combine the flags unless a group ignores its parents' groups.
class CanvasGroup : public Component {
public:
    ENGINE_COMPONENT_TYPE(CanvasGroup)

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // What the enabled groups on the object and its parents allow.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State StateFor(const Object& object);
    // The state a child sees, given its parent's: applies this object's enabled groups.
    static State Apply(const Object& object, State parent);
};

}  // namespace engine
