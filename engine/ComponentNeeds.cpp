#include "engine/ComponentNeeds.h"

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

ComponentNeeds& ComponentNeeds::Needs(std::string field, const TemplateRef& ref,
                                      std::initializer_list<const char*> components, std::string role) {
    templates_.push_back({std::move(field), ref.path(), {components.begin(), components.end()}, std::move(role)});
    return *this;
}

ComponentNeeds ComponentNeeds::Of(const Component& component) {
    ComponentNeeds needs;
    component.StateNeeds(needs);
    return needs;
}

std::string ComponentNeeds::Lacking(const Object& root, const Template& need) {
    std::string lacking;
    for (const std::string& name : need.components) {
        bool found = false;
        for (const auto& c : root.components()) found = found || name == c->TypeName();
        if (!found) lacking += (lacking.empty() ? "" : ", ") + name;
    }
    return lacking;
}

const ComponentNeeds::Template* ComponentNeeds::Find(const ComponentNeeds& needs, std::string_view field) {
    for (const Template& t : needs.templates_)
        if (t.field == field) return &t;
    return nullptr;
}

}  // namespace engine
