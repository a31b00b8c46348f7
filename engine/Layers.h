#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

// The named layers of one world; a layer mask has bit (1 << layer) set for each layer it includes.
// Layers below kFirstContentLayer are the engine's own ("Default", "TransparentFX", "Ignore Raycast",
// "Water", "UI"); the content names the others in its table kFile, {"layers": {"8": "Name", ...}}.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kFirstContentLayer = 8;
    static constexpr const char* kFile = "layers.json";

    Layers();
    // Names the layers the content's table lists, when the content has one. Each problem is logged and
    // kept, as "layers.json: <field>: <what>"; the table's other entries still count.
    void Load(Resources& resources);
    // Names one layer from kFirstContentLayer up; false (and why in `error`) when the number is not one
    // of those, the name is empty, or another layer has it.
    bool Define(int layer, std::string_view name, std::string* error = nullptr);

    // -1 when the name is unknown.
    int NameToLayer(std::string_view name) const;
    std::string LayerToName(int layer) const;
    uint32_t Mask(std::initializer_list<std::string_view> names) const;
    // What Load found wrong.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::array<std::string, kCount> names_;
    std::vector<std::string> problems_;
};

}  // namespace engine
