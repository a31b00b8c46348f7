#pragma once
#include "engine/Object.h"

namespace engine {

// A component of the caller's own object, looked up until found and then kept: a component stays with
// its object for the object's whole life, so the pointer cannot go stale. For lookups made every frame.
template <class T>
class SiblingComponent {
public:
    T* Get(const Object& owner) const {
        if (!found_) found_ = owner.GetComponent<T>();
        return found_;
    }

private:
    mutable T* found_ = nullptr;
};

}  // namespace engine
