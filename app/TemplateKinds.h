#pragma once
#include <string>
#include <vector>

class Catalogues;

namespace engine {
class Engine;
class Object;
}

// Whether each template a catalogue record names holds what the record's user states it needs
// (GamePlantItem::RecordNeeds, SkillItem::RecordNeeds), the statement the game checks when it makes
// them. Appends one line per problem ("<file>: <record>: field \"<name>\": <what>").
void CheckTemplateKinds(engine::Engine& engine, const Catalogues& catalogues, std::vector<std::string>& problems);

// What every component in the tree under `root` (built from `file`) states it needs
// (engine::ComponentNeeds): its own problems, and each template it names carrying what its user
// reaches for. A named file that does not exist is the reference check's to report. Appends one line
// per problem ("<file>: <object>: <what>"), the words the game logs when it meets the same fault.
void CheckStatedNeeds(engine::Engine& engine, engine::Object& root, const std::string& file,
                      std::vector<std::string>& problems);
