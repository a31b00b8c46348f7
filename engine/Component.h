#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Object;
class Transform;
class Engine;
class FieldVisitor;
class Collider2D;
class ComponentNeeds;
struct RoutineEntry;

// Declares the class name that templates, dumps and the registry use.
#define ENGINE_COMPONENT_TYPE(Name) \
    const char* TypeName() const override { return #Name; }

// Behaviour attached to an object. Steps: Awake (first activation), OnEnable, Start (before the first
// Update), Update (every frame while active and enabled), OnDisable, OnDestroy.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const char* TypeName() const = 0;
    // Declares the fields once; serves loading, validation and state dumps.
    virtual void Fields(FieldVisitor&) {}
    // States once what the templates its fields name must carry; serves the content check and the
    // component's own code alike.
    virtual void StateNeeds(ComponentNeeds&) const {}

    Object& gameObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const { return *engine_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // The number of this component's class (ComponentKind), for type checks without a cast.
    uint32_t kind() const { return kind_ ? kind_ : KindOfClass(); }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component whose class does not override Update lands here once and is not asked again.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    // Pointer over a world collider of this object (the main camera's view).
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    // Once a frame, at its start, for as long as the pointer stays over the collider (after the enter).
    virtual void OnMouseOver() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    // A message by name with one int argument; components answer the names they know.
    virtual void OnMessage(std::string_view, int) {}
    // The object's transform was given another parent.
    virtual void OnTransformParentChanged() {}

private:
    friend class Object;
    friend class Engine;
    uint32_t KindOfClass() const;
    Object* object_ = nullptr;
    Engine* engine_ = nullptr;  // the object's, kept here: asked for every frame by most components
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    bool wantsUpdate_ = true;
    bool destroyed_ = false;
    bool objectActive_ = false;  // the object's activeInHierarchy, mirrored: the update loop reads only this
    mutable uint32_t kind_ = 0;  // 0 until first asked
    uint64_t order_ = 0;  // creation order among the engine's components
    std::vector<RoutineEntry*> routines_;
};

}  // namespace engine
