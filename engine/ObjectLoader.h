#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Refs.h"

namespace engine {

class Engine;
class Object;

// Builds object trees from JSON templates and scenes. A node is
//   {"name", "active", "layer", "tag", "position", "rotation", "scale",
//    "components": [{"type": "ClassName", "enabled": bool, <fields>...}], "children": [nodes]}
// or {"template": "path", <name/active/position/rotation/scale overrides>} for a nested template.
// A component whose class has a field called "type" names its class with "component" instead:
//   {"component": "BulletAutoDestroy", "type": "MutilAll", ...}.
// Object references in fields are '/'-separated name paths from the template root (scenes: from a
// root object's name). The whole tree is built and linked before any component wakes.
// Instantiate reads a template's file once into a prototype (engine.templates()) and copies that from
// then on; the checks and scenes always build from the files.
namespace ObjectLoader {

Object* Instantiate(Engine& engine, const TemplateRef& ref, Vec3 position, float rotation, Object* parent);
bool LoadScene(Engine& engine, const std::string& name);
// Builds a template or scene without waking it, reports every problem (a file that a field names and
// that is not there among them), and removes it again. `inspect` sees the built root before it goes.
std::vector<std::string> CheckTemplate(Engine& engine, const std::string& path,
                                       const std::function<void(Object& root)>& inspect = {});
std::vector<std::string> CheckScene(Engine& engine, const std::string& name,
                                    const std::function<void(Object& root)>& inspect = {});

}  // namespace ObjectLoader

}  // namespace engine
