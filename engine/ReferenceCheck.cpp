/*
 * Checks that files named by loaded fields can be used, and words the problem when they cannot.
 * CheckReferences passes each reference collected in the load context to CheckReference, which
 * derives a file name from the path according to its kind and asks Resources about it. An empty
 * string means the reference is good; anything else becomes an error on the field that named the
 * file.
 */
#include "engine/ReferenceCheck.h"

#include "engine/Resources.h"
#include "engine/audio/SoundFile.h"

namespace engine {

namespace {

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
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

std::string CheckReference(const Resources& files, FileReference::Kind kind, std::string_view path) {
    std::string file(path);
    std::string why;
    switch (kind) {
        case FileReference::Kind::Template:
        case FileReference::Kind::Skeleton:
            if (!EndsWith(file, ".json")) file += ".json";
            if (files.RegularFile(file, &why)) return {};
            break;
        // For "sprites/a.png" this tries "sprites/a.png.json" first. The bare name is tried only
        // when nothing is there, so a folder called "a.png.json" is reported as a folder.
        case FileReference::Kind::Sprite:
            if (files.RegularFile(file + ".json", &why)) return {};
            // A picture file is named with its extension; say what is wrong with the name as written
            // when something is there.
            if (why == "does not exist" && files.RegularFile(file, &why)) return {};
            break;
        case FileReference::Kind::Sound:
            // The file check uses the name FileOf found, while Load and the messages take the path
            // as written.
            file = SoundFile::FileOf(files, file);
            if (!files.RegularFile(file, &why)) break;
            // A sound that is there must also play.
            if (SoundFile::Load(files, path, &why)) return {};
            return "sound \"" + std::string(path) + "\" cannot be played: " + why;
    }
    return std::string(KindName(kind)) + " \"" + std::string(path) + "\" " + why;
}

void CheckReferences(const Resources& files, LoadContext& ctx) {
    for (const FileReference& r : ctx.references)
        if (std::string problem = CheckReference(files, r.kind, r.path); !problem.empty())
            ctx.Error(r.where, r.field, problem);
}

}  // namespace engine
