/*
 * Turns a resource path into a file name, then the file's bytes into a clip; failure at either
 * step yields null.
 */
#include "engine/audio/SoundFile.h"

#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"

namespace engine {

std::string SoundFile::FileOf(const Resources& files, std::string_view path) {
    std::string file(path);
    // Only the last segment counts, so "v1.2/hit" has no extension; without a slash, npos + 1
    // wraps to 0 and the whole name is searched.
    if (std::string_view(file).substr(file.find_last_of('/') + 1).find('.') != std::string_view::npos)
        return file;
    if (files.RegularFile(file + ".ogg")) return file + ".ogg";
    // Not checked for existence, so Load reports a sound with neither file under its .wav name.
    return file + ".wav";
}

std::shared_ptr<const AudioClip> SoundFile::Load(const Resources& files, std::string_view path, std::string* error) {
    std::string file = FileOf(files, path);
    std::string why;
    auto bytes = files.LoadText(file, &why);
    if (!bytes) {
        if (error) *error = "content/" + file + " " + why;
        return nullptr;
    }
    auto clip = AudioClip::FromFile(std::string(path), std::move(*bytes), &why);
    if (!clip && error) *error = "content/" + file + ": " + why;
    return clip;
}

}  // namespace engine
