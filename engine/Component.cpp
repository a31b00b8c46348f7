/*
 * Switches a component on and off with paired OnEnable and OnDisable calls, and hands its routines
 * to the engine that runs them.
 */
#include "engine/Component.h"

#include "engine/ComponentKind.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Component::~Component() = default;

uint32_t Component::KindOfClass() const {
    // typeid sees only the class constructed so far, so asking for the kind inside a base
    // constructor would store the base's number for good.
    kind_ = ComponentKind::Of(typeid(*this));
    return kind_;
}

Transform& Component::transform() const { return object_->transform; }

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy() && !destroyed_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) engine().OnComponentEnabled(this);
    if (!object_->activeInHierarchy() || engine().instantiating) return;
    if (enabled && awoken_ && !enabledCalled_) {
        // Set before the callback, so a SetEnabled(false) made inside OnEnable finds the flag and
        // calls OnDisable.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity counts: a disabled component on an active object may still start
    // a routine.
    if (!object_->activeInHierarchy() || destroyed_) {
        LogWarning(std::string("cannot start a routine on inactive object ") + object_->name);
        return {};
    }
    return engine().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { engine().StopRoutine(handle); }

void Component::StopAllRoutines() { engine().StopRoutines(this); }

}  // namespace engine
