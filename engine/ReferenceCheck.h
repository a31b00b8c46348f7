#pragma once
#include <string>
#include <string_view>

#include "engine/FieldVisitor.h"

namespace engine {

class Resources;

// Whether the file a field names is there to be read: empty when it is a regular file inside content/
// (links followed), otherwise the problem, e.g. `sprite "sprites/Bloom" does not exist`. Templates and
// skeletons are named without ".json"; a sprite is vector art without ".json" or a picture with its
// extension; a sound is found as SoundFile says and must be a sound the engine plays.
std::string CheckReference(const Resources& files, FileReference::Kind kind, std::string_view path);

// Reports every reference `ctx` noted that does not check out, on the field that names it.
void CheckReferences(const Resources& files, LoadContext& ctx);

}  // namespace engine
