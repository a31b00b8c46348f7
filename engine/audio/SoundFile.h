#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;
class Resources;

// Where a sound named by resource path lives in content/ and how it is read: the one rule the audio
// and the content check share. A name without an extension is an Ogg Vorbis file when one is there,
// else a WAV file ("Sounds/BGM" is Sounds/BGM.ogg or Sounds/BGM.wav).
class SoundFile {
  public:
    static std::string FileOf(const Resources& files, std::string_view path);
    // The clip, read and checked; null, and `error` names the file and the problem, when it is
    // missing, refused or not a sound this engine plays.
    static std::shared_ptr<const AudioClip> Load(const Resources& files, std::string_view path,
                                                 std::string* error = nullptr);
};

}  // namespace engine
