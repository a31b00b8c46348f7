#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// One vertex of a tessellated picture. The drawn position is pos + fringe * (half a pixel in local
// units): edge vertices carry their outward (alpha 0) or inward (opaque) direction so that every
// edge gets a soft one-pixel fringe at whatever size the picture is drawn.
struct VectorVertex {
    Vec2 pos;
    Vec2 fringe;
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

// A vector picture (content/sprites/<name>.json or a skeleton attachment's inline shapes), turned
// into triangles once when loaded. Shape format in docs/art.md.
class VectorSprite {
public:
    std::vector<VectorVertex> vertices;
    std::vector<int> indices;
    Vec2 boundsMin, boundsMax;

    // A sprite file: {"shapes": [...], "bounds": [minX, minY, maxX, maxY] (optional)}.
    static std::shared_ptr<const VectorSprite> Parse(const nlohmann::json& root, const std::string& file,
                                                     std::vector<std::string>& errors);
    // A list of shapes; problems are "file: where[i].field: what". Null when there was any.
    static std::shared_ptr<const VectorSprite> FromShapes(const nlohmann::json& shapes, const std::string& file,
                                                          const std::string& where, std::vector<std::string>& errors);
    // Reads and checks a list of shapes without building triangles: exactly the problems FromShapes
    // would report. True when there were none.
    static bool CheckShapes(const nlohmann::json& shapes, const std::string& file, const std::string& where,
                            std::vector<std::string>& errors);
};

}  // namespace engine
