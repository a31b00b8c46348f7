#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The named layers of the world; a layer mask has bit (1 << layer) set for each layer it includes.
namespace Layers {
constexpr int kCount = 32;
// -1 when the name is unknown.
int NameToLayer(std::string_view name);
std::string LayerToName(int layer);
uint32_t Mask(std::initializer_list<std::string_view> names);
}  // namespace Layers

}  // namespace engine
