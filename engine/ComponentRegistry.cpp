/*
 * One table maps each class name to its factory; nothing here removes an entry, so a pointer from
 * Find stays good as long as the table does.
 */
#include "engine/ComponentRegistry.h"

#include <map>

namespace engine {

namespace {
// Built on first call, so registrations from static initialisers in other files find it ready
// whatever their order.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Table() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> table;
    return table;
}
}  // namespace

bool ComponentRegistry::Add(std::string name, Factory factory) {
    // A duplicate name keeps the first factory and returns false.
    return Table().emplace(std::move(name), std::move(factory)).second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second();
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

bool ComponentRegistry::Has(std::string_view name) { return Table().count(name) > 0; }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}

}  // namespace engine
