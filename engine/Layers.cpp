#include "engine/Layers.h"

#include <array>

namespace engine::Layers {

namespace {
// Index = layer number. Empty slots are unnamed.
constexpr std::array<std::string_view, kCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "All",     "Plants",        "Zombies",        "Cell", "Sun", "Skill", "Bullet", "Effect",
};
}  // namespace

int NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return "";
    return std::string(kNames[static_cast<size_t>(layer)]);
}

uint32_t Mask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

}  // namespace engine::Layers
