#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"

namespace engine {

class Engine;
class Object;

// A template built once from its file into detached objects (Object::MakeDetached), which later
// instantiations copy instead of reading the file again. A clone is the tree a build from the file
// makes: objects created in the same order with the same names, tags, layers, active flags and local
// transforms; the same components in the same order, made by the registry, with their declared fields
// copied (references moved into the clone) and their enabled flags.
class Prototype {
public:
    explicit Prototype(Engine& engine) : engine_(engine) {}
    Prototype(const Prototype&) = delete;
    Prototype& operator=(const Prototype&) = delete;

    // While building: a detached object under `parent` (null for the root).
    Object* Add(std::string name, Object* parent);
    // Once built and linked: notes every component's fields and makes one trial copy. False when some
    // class cannot be copied field by field; the template is then built from its file every time.
    bool Prepare();
    // A clone made of world objects, linked and inactive as a fresh build leaves it. Null (and the
    // partial copy destroyed) if a component's fields could not be copied, which Prepare rules out.
    Object* Clone() const;

    // The template's own "active" flag, applied once the clone is placed.
    bool active = true;

private:
    struct Node {
        std::shared_ptr<Object> object;
        int parent;  // index in nodes_, -1 for the root
    };
    struct Part {
        const ComponentRegistry::Factory* factory;
        std::vector<FieldSlot> fields;
    };
    // Copies into world objects, or into another prototype's detached ones for the trial.
    Object* CopyInto(Prototype* into, bool& copied) const;

    Engine& engine_;
    std::vector<Node> nodes_;       // creation order, parents first
    std::vector<Object*> objects_;  // the same, for mapping references
    std::vector<Part> parts_;       // every node's components in turn
};

}  // namespace engine
