/*
 * Keeps a built template as a flat list of nodes and copies it on demand. Add fills the list,
 * Prepare then records how to make and read each component and proves it with a trial copy, and
 * Clone makes the world copies. CopyInto does the work for both, walking nodes, objects and parts
 * in step, so their orders must stay the same.
 */
#include "engine/Prototype.h"

#include <typeinfo>

#include "engine/Engine.h"

namespace engine {

Object* Prototype::Add(std::string name, Object* parent) {
    auto o = Object::MakeDetached(engine_, std::move(name));
    int parentIndex = -1;
    if (parent) {
        // The parent is stored as an index because a copy has other objects at the same positions.
        // A parent must therefore be added before its children.
        for (size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i].object.get() == parent) parentIndex = static_cast<int>(i);
        o->transform.SetParent(&parent->transform, false);
    }
    nodes_.push_back({o, parentIndex});
    return o.get();
}

// Call it once, after the last Add: it appends to objects_ and parts_, so a second run would list
// everything twice.
bool Prototype::Prepare() {
    for (const Node& n : nodes_) {
        objects_.push_back(n.object.get());
        for (auto& c : n.object->components()) {
            // The class must come back from the registry under the name it gives.
            const ComponentRegistry::Factory* factory = ComponentRegistry::Find(c->TypeName());
            if (!factory) return false;
            Part part{factory, {}};
            FieldVisitor capture(part.fields);
            c->Fields(capture);
            parts_.push_back(std::move(part));
        }
    }
    Prototype trial(engine_);
    bool copied = false;
    CopyInto(&trial, copied);
    if (!copied) return false;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        auto& mine = nodes_[i].object->components();
        auto& theirs = trial.nodes_[i].object->components();
        for (size_t k = 0; k < mine.size(); ++k) {
            const Component& a = *mine[k];
            const Component& b = *theirs[k];
            // The registry finds a factory by name only, so the object it makes can still be of
            // another class than the original.
            if (typeid(a) != typeid(b)) return false;
        }
    }
    return true;
}

Object* Prototype::Clone() const {
    bool copied = false;
    Object* root = CopyInto(nullptr, copied);
    if (copied) return root;
    // A failed copy is still a whole tree under one root, so destroying the root takes all of it.
    engine_.Destroy(root);
    return nullptr;
}

// Needs at least the root node, since the first object made is the result. `copied` reports
// whether every field went over; the tree is returned either way.
Object* Prototype::CopyInto(Prototype* into, bool& copied) const {
    CloneMap map;
    map.from = objects_;
    map.to.reserve(nodes_.size());
    auto part = parts_.begin();
    // Objects and components first, in the order a build creates them, so that every reference has
    // its target when the fields are copied.
    for (const Node& n : nodes_) {
        const Object& src = *n.object;
        Object* parent = n.parent < 0 ? nullptr : map.to[static_cast<size_t>(n.parent)];
        Object* o = into ? into->Add(src.name, parent) : engine_.CreateObject(src.name, parent);
        // The root goes inactive before it gets components or children, so nothing below it is
        // active in the world while references are still unset. Its real flag stays in `active`
        // for the caller to apply.
        if (!parent) o->SetActive(false);
        o->tag = src.tag;
        o->layer = src.layer;
        o->transform.localPosition = src.transform.localPosition;
        o->transform.localRotation = src.transform.localRotation;
        o->transform.localScale = src.transform.localScale;
        if (parent) o->SetActive(src.activeSelf());
        for (size_t k = 0; k < src.components().size(); ++k) o->AddComponent((*(part++)->factory)());
        map.to.push_back(o);
    }
    copied = true;
    part = parts_.begin();
    for (size_t i = 0; i < nodes_.size(); ++i) {
        auto& from = nodes_[i].object->components();
        auto& to = map.to[i]->components();
        // `part` runs on across nodes: if the root has two components and its child one, the
        // child's uses parts_[2].
        for (size_t k = 0; k < from.size(); ++k, ++part) {
            FieldVisitor copy(part->fields, map);
            to[k]->Fields(copy);
            copied = copied && copy.CopiedAll();
            to[k]->SetEnabled(from[k]->enabled());
        }
    }
    return map.to.front();
}

}  // namespace engine
