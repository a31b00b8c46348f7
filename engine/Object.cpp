/*
 * Ties components to their object and works out whether an object is active in the world.
 * SetActive changes only the object's own flag; RefreshActive joins it with the parent's state and
 * turns to the engine only when the result changes.
 */
#include "engine/Object.h"

#include "engine/Engine.h"

namespace engine {

Object::Object(Engine& engine, std::string n, uint64_t serial) : engine_(&engine), name(std::move(n)), serial_(serial) {}

Object::~Object() = default;

std::shared_ptr<Object> Object::MakeDetached(Engine& engine, std::string name) {
    auto o = std::make_shared<Object>(engine, std::move(name), 0);
    // Weak, so the object does not keep itself alive, yet ObjRef can still refer to it.
    o->self_ = o;
    o->detached_ = true;
    return o;
}

Component* Object::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Owner, engine and active state are set before the engine hears of the component.
    c->object_ = this;
    c->engine_ = engine_;
    c->objectActive_ = activeInHierarchy_;
    c->kind();  // now, while the whole class is there to be named
    components_.push_back(std::move(component));
    if (!detached_) engine_->OnComponentAdded(c);
    return c;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform.parent();
    RefreshActive(p ? p->object().activeInHierarchy() : true);
}

void Object::RefreshActive(bool parentActive) {
    // A removed or detached object stays inactive whatever its flags say.
    bool now = parentActive && activeSelf_ && !removed_ && !detached_;
    if (now == activeInHierarchy_) return;
    if (now) {
        engine_->ActivateTree(*this);
    } else {
        engine_->DeactivateTree(*this);
    }
}

void Object::SendMessage(std::string_view message, int arg) {
    // Index loop: a handler may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnMessage(message, arg);
}

}  // namespace engine
