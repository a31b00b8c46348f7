#pragma once
#include <string>
#include <vector>

#include "data/Catalogues.h"

namespace engine {
class Resources;
}

// Which catalogue files were read as written (no field of a wrong type, none missing; an unknown key
// does not count): rules only judge those, so a field that could not be read gives no echoes.
struct LoadedFiles {
    bool plants = false;
    bool monters = false;
    bool levels = false;
    bool shop = false;
};

// What content must satisfy beyond well-formed fields: ids without gaps, the seven skills, valid
// monster positions, prefab kinds matching `type`, lane counts, ten levels, existing templates and
// pictures. Appends one line per problem.
void CheckCatalogueRules(const Catalogues& c, const LoadedFiles& ok, engine::Resources& res,
                         std::vector<std::string>& errors);
