/*
 * Turns a JSON array of numbers or a hex string into a Color, writing out only on success; alpha
 * is 1 when not given.
 */
#include "engine/render/ColorJson.h"

#include <cstdio>
#include <string>

namespace engine {

bool ReadColor(const nlohmann::json& j, Color& out) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Checked before out is written, since get<float>() throws on a string.
        for (auto& e : j)
            if (!e.is_number()) return false;
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
        return true;
    }
    if (!j.is_string()) return false;
    std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // Length and converted count must both fit: "#ff80" is refused for its length.
    bool ok = (s.size() == 7 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3) ||
              (s.size() == 9 && s[0] == '#' && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
    if (!ok) return false;
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return true;
}

}  // namespace engine
