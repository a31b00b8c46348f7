/*
 * Maps template paths to prototypes it owns, emptying the map at the first lookup after the
 * resources' generation changes.
 */
#include "engine/TemplateCache.h"

#include "engine/Engine.h"
#include "engine/Prototype.h"
#include "engine/Resources.h"

namespace engine {

TemplateCache::TemplateCache(Engine& engine) : engine_(engine), generation_(engine.resources().generation()) {}

// Defined here because destroying the map needs the complete Prototype type.
TemplateCache::~TemplateCache() = default;

bool TemplateCache::Find(const std::string& path, const Prototype*& prototype) {
    if (generation_ != engine_.resources().generation()) {
        generation_ = engine_.resources().generation();
        prototypes_.clear();
    }
    auto it = prototypes_.find(path);
    // A miss leaves `prototype` untouched; a stored null still counts as found.
    if (it == prototypes_.end()) return false;
    prototype = it->second.get();
    return true;
}

const Prototype* TemplateCache::Store(const std::string& path, std::unique_ptr<Prototype> prototype) {
    auto& slot = prototypes_[path];
    // Replacing an entry destroys the prototype earlier callers were given.
    slot = std::move(prototype);
    return slot.get();
}

}  // namespace engine
