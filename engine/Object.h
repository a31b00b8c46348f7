#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentKind.h"
#include "engine/Transform.h"

namespace engine {

class Engine;

// A named node of the world: active flag, layer, tag, a transform in a hierarchy, and components.
class Object {
    // What most frames read of an object lies together at its start; names come last.
    Engine* engine_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool removed_ = false;
    bool detached_ = false;

public:
    int layer = 0;
    Transform transform{*this};

private:
    std::vector<std::unique_ptr<Component>> components_;

public:
    Object(Engine& engine, std::string name, uint64_t serial);
    ~Object();
    // An object outside the world (a template's prototype): no serial, in no engine list, never
    // active; components added to it are not registered with the engine and never wake.
    static std::shared_ptr<Object> MakeDetached(Engine& engine, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";

    Engine& engine() const { return *engine_; }
    uint64_t serial() const { return serial_; }
    bool detached() const { return detached_; }
    std::weak_ptr<Object> weak() const { return self_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Marked by Engine::Destroy; the object stays usable until the end of the frame.
    bool IsDestroyed() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get())) out.push_back(t);
    }
    // Self first, then descendants depth first, parent before children.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform.children())
            if (auto* t = child->object().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (Transform* child : transform.children())
            child->object().GetComponentsInChildren(out, includeInactive);
    }
    // Self first, then the ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->transform.parent() ? &o->transform.parent()->object() : nullptr)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Calls OnMessage(name, arg) on every component; a message nobody answers is dropped.
    void SendMessage(std::string_view message, int arg = 0);

private:
    friend class Engine;
    friend class Transform;
    template <class T>
    static T* As(Component* c) {
        return ComponentKind::Cast<T>(c);
    }
    void RefreshActive(bool parentActive);

    uint64_t serial_;
    std::weak_ptr<Object> self_;
};

// A reference to an object that can outlive it: get() is null once the object is gone.
class ObjRef {
public:
    ObjRef() = default;
    ObjRef(Object* o) : ref_(o ? o->weak() : std::weak_ptr<Object>()), raw_(o) {}
    // The weak pointer only says whether the object still lives: locking it would cost two atomic
    // operations on every use and would keep nothing alive past the call anyway.
    Object* get() const { return ref_.expired() ? nullptr : raw_; }
    Object* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjRef& o) const { return get() == o.get(); }
    bool operator==(const Object* o) const { return get() == o; }

private:
    std::weak_ptr<Object> ref_;
    Object* raw_ = nullptr;
};

// A reference to a component that becomes null when its object is gone.
template <class T>
class CompRef {
public:
    CompRef() = default;
    CompRef(T* c) : obj_(c ? &c->gameObject() : nullptr), comp_(c) {}
    T* get() const { return obj_.get() ? comp_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    ObjRef obj_;
    T* comp_ = nullptr;
};

}  // namespace engine
