#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

// Component classes by name, for templates and scenes.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Add(std::string name, Factory factory);
    // Null when no class has that name.
    static std::unique_ptr<Component> Create(std::string_view name);
    // The factory itself, to keep instead of looking the name up again; null when unknown.
    static const Factory* Find(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

// Put in the class's .cpp file.
#define ENGINE_REGISTER_COMPONENT(Class)                                                    \
    namespace {                                                                             \
    [[maybe_unused]] const bool kRegistered_##Class =                                       \
        ::engine::ComponentRegistry::Add(#Class, [] { return std::make_unique<Class>(); }); \
    }

}  // namespace engine
