#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Engine;
class Prototype;

// The prototypes of the templates instantiated so far, by path. The engine owns it, so prototypes go
// with their engine; clearing the resources' cache (files read again) drops them too.
class TemplateCache {
public:
    explicit TemplateCache(Engine& engine);
    ~TemplateCache();
    TemplateCache(const TemplateCache&) = delete;
    TemplateCache& operator=(const TemplateCache&) = delete;

    // Whether the template was seen before; `prototype` is then its prototype, or null for a template
    // that is built from its file every time.
    bool Find(const std::string& path, const Prototype*& prototype);
    // Keeps what Find answers for this path from now on (null: build from the file).
    const Prototype* Store(const std::string& path, std::unique_ptr<Prototype> prototype);

private:
    Engine& engine_;
    uint64_t generation_ = 0;
    std::unordered_map<std::string, std::unique_ptr<Prototype>> prototypes_;
};

}  // namespace engine
