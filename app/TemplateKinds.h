#pragma once
#include <string>
#include <vector>

class Catalogues;

namespace engine {
class Engine;
}

// Whether each template a record or a game component names is of the kind its field needs: a placed
// plant carries a plant kind, its health and its row order; a drag figure ItemDrag, a skeleton and a collider;
// a ghost its row order; a skill's drag figure a trigger; a shooter's projectile a projectile; a sun
// plant's sun a Sun; a monster's root the names of its four animations. Appends one line per problem
// ("<file>: <record>: field \"<name>\": <what>").
void CheckTemplateKinds(engine::Engine& engine, const Catalogues& catalogues, std::vector<std::string>& problems);
