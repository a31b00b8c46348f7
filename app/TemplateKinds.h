#pragma once
#include <string>
#include <vector>

class Catalogues;

namespace engine {
class Engine;
class Object;
}

// Whether each template a record names is of the kind its field needs: a placed plant carries a plant
// kind, its health and its row order; a drag figure ItemDrag, a skeleton and a collider; a ghost its row
// order; a skill's drag figure a trigger; a monster's root the names of its four animations, a boss's
// what its kind uses. Appends one line per problem
// ("<file>: <record>: field \"<name>\": <what>").
void CheckTemplateKinds(engine::Engine& engine, const Catalogues& catalogues, std::vector<std::string>& problems);

// What every component in the tree under `root` (built from `file`) states it needs of the templates
// its fields name (engine::ComponentNeeds): each named, and each carrying those components on its
// root. A named file that does not exist is the reference check's to report. Appends one line per
// problem ("<file>: <object>: field \"<name>\": <what>").
void CheckStatedNeeds(engine::Engine& engine, engine::Object& root, const std::string& file,
                      std::vector<std::string>& problems);
