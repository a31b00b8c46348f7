/*
 * Checks that the files named in component fields can be read, and turns failures into load
 * errors. CheckReferences goes through the references noted in the context, and CheckReference
 * completes each name by its kind before asking Resources about it.
 */
#include "engine/ReferenceCheck.h"

#include "engine/Resources.h"

namespace engine {

namespace {

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Only the last part of the path counts: "a.b/hit" has no extension, "a/hit.b" has one.
bool HasExtension(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return path.substr(slash == std::string_view::npos ? 0 : slash + 1).find('.') != std::string_view::npos;
}

const char* KindName(FileReference::Kind kind) {
    switch (kind) {
        case FileReference::Kind::Template: return "template";
        case FileReference::Kind::Sprite: return "sprite";
        case FileReference::Kind::Skeleton: return "skeleton";
        case FileReference::Kind::Sound: return "sound";
    }
    return "file";
}

}  // namespace

// The message quotes the path as the field has it, without the extension added for the lookup, so
// that it can be found in the template.
std::string CheckReference(const Resources& files, FileReference::Kind kind, std::string_view path) {
    std::string file(path);
    std::string why;
    switch (kind) {
        case FileReference::Kind::Template:
        case FileReference::Kind::Skeleton:
            if (!EndsWith(file, ".json")) file += ".json";
            if (files.RegularFile(file, &why)) return {};
            break;
        case FileReference::Kind::Sprite:
            // Vector art is tried first, so "sprites/a.png" is looked up as "sprites/a.png.json"
            // and then as itself. The second try happens only if nothing is at the first name; a
            // folder there, for instance, is reported instead. The comparison relies on the exact
            // wording RegularFile uses.
            if (files.RegularFile(file + ".json", &why)) return {};
            // A picture file is named with its extension; say what is wrong with the name as written
            // when something is there.
            if (why == "does not exist" && files.RegularFile(file, &why)) return {};
            break;
        case FileReference::Kind::Sound:
            // "hit" becomes "hit.wav", while "hit.ogg" is kept.
            if (!HasExtension(file)) file += ".wav";
            if (files.RegularFile(file, &why)) return {};
            break;
    }
    return std::string(KindName(kind)) + " \"" + std::string(path) + "\" " + why;
}

void CheckReferences(const Resources& files, LoadContext& ctx) {
    for (const FileReference& r : ctx.references)
        if (std::string problem = CheckReference(files, r.kind, r.path); !problem.empty())
            ctx.Error(r.where, r.field, problem);
}

}  // namespace engine
