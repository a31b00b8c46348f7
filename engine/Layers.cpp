/*
 * Keeps a table of layer names indexed by layer number and answers lookups in both directions. The
 * constructor fills in the built-in names; Load then reads the content's table and passes each
 * entry through Define, which checks it before it reaches the table. An empty string marks a layer
 * without a name, and lookups by name scan the table from layer 0.
 */
#include "engine/Layers.h"

#include <charconv>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

// Slots 3, 6 and 7 stay unnamed, and Define refuses them too, as they lie below
// kFirstContentLayer.
Layers::Layers() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

void Layers::Load(Resources& resources) {
    auto file = resources.Resolve(kFile);
    std::error_code ec;
    // A table is optional, so its absence is not reported as a problem.
    if (!file || !std::filesystem::exists(*file, ec)) return;
    auto problem = [&](const std::string& where, const std::string& what) {
        problems_.push_back(std::string(kFile) + ": " + where + (where.empty() ? "" : ": ") + what);
        LogWarning(problems_.back());
    };
    std::string error;
    const nlohmann::json* doc = resources.LoadJson(kFile, &error);
    if (!doc) return problem("", error);
    auto table = doc->is_object() ? doc->find("layers") : doc->end();
    if (table == doc->end() || !table->is_object())
        return problem("layers", "expected an object of layer numbers and names");
    for (auto& [key, value] : table->items()) {
        std::string where = "layers." + key;
        int layer = -1;
        auto [end, ec2] = std::from_chars(key.data(), key.data() + key.size(), layer);
        // The whole key must be digits: "8a" parses as 8 but stops early, so it is refused. "-1"
        // passes here and is turned down by Define's range check.
        if (ec2 != std::errc() || end != key.data() + key.size()) {
            problem(where, "expected a layer number");
            continue;
        }
        if (!value.is_string()) {
            problem(where, "expected a layer name");
            continue;
        }
        if (!Define(layer, value.get<std::string>(), &error)) problem(where, error);
    }
}

bool Layers::Define(int layer, std::string_view name, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (layer < kFirstContentLayer || layer >= kCount)
        return fail("layers " + std::to_string(kFirstContentLayer) + " to " + std::to_string(kCount - 1) +
                    " can be named, not " + std::to_string(layer));
    if (name.empty()) return fail("a layer name cannot be empty");
    int other = NameToLayer(name);
    // Giving a layer its present name again succeeds, and a new name replaces the old one.
    if (other >= 0 && other != layer)
        return fail("\"" + std::string(name) + "\" already names layer " + std::to_string(other));
    names_[static_cast<size_t>(layer)] = std::string(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) const {
    // Without this, "" would match the first unnamed slot, layer 3.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) const {
    if (layer < 0 || layer >= kCount) return "";
    return names_[static_cast<size_t>(layer)];
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) const {
    uint32_t m = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        // Unknown names add no bit. Mask({"Water", "UI"}) gives 1 << 4 | 1 << 5 = 48.
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

}  // namespace engine
