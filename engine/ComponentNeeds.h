#pragma once
#include <initializer_list>
#include <string_view>
#include <string>
#include <vector>

#include "engine/Refs.h"

namespace engine {

class Component;
class Object;

// What a component needs of the templates its fields name: the template must be named (a field left
// "" makes nothing), and its root must carry the components its user reaches for. Each component states
// this once (Component::StateNeeds); the content check reads the statement for every component of every
// template and scene, and the component's own code reads it when it makes the template.
class ComponentNeeds {
public:
    struct Template {
        std::string field;
        std::string path;
        std::vector<std::string> components;  // class names, on the root
        std::string role;                     // what the template is to its user, for the messages
    };

    ComponentNeeds& Needs(std::string field, const TemplateRef& ref, std::initializer_list<const char*> components,
                          std::string role);
    const std::vector<Template>& templates() const { return templates_; }

    // What `component` states.
    static ComponentNeeds Of(const Component& component);
    // The components of `need` that `root` lacks, joined by ", "; empty when it has them all.
    static std::string Lacking(const Object& root, const Template& need);
    // The statement for `field` of `component`, or null when it states none.
    static const Template* Find(const ComponentNeeds& needs, std::string_view field);

private:
    std::vector<Template> templates_;
};

}  // namespace engine
