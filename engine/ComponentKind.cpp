/*
 * Hands out class numbers from one mutex-guarded map, counting up from 1.
 */
#include "engine/ComponentKind.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {

uint32_t ComponentKind::Of(const std::type_info& type) {
    static std::mutex guard;
    std::lock_guard<std::mutex> lock(guard);
    static std::unordered_map<std::type_index, uint32_t> kinds;
    // For a known type the offered number is dropped.
    auto [it, added] = kinds.try_emplace(std::type_index(type), static_cast<uint32_t>(kinds.size() + 1));
    return it->second;
}

}  // namespace engine
