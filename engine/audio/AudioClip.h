#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound from content, kept as its file's bytes (WAV or Ogg Vorbis) for the back end to decode. Its
// length is known headless, because the game times things by it (a one-shot object lives for its
// clip's length).
class AudioClip {
  public:
    // A WAV or an Ogg Vorbis file, told apart by its first bytes.
    static std::shared_ptr<const AudioClip> FromFile(std::string path, std::string bytes,
                                                     std::string* error = nullptr);
    // Reads a RIFF/WAVE file of integer PCM (8, 16, 24 or 32 bits) or 32-bit float samples. Null, and
    // `error` says why, for anything else or a file cut short.
    static std::shared_ptr<const AudioClip> FromWav(std::string path, std::string bytes,
                                                    std::string* error = nullptr);
    // Reads an Ogg Vorbis stream's header and walks its pages to the last one, whose position gives
    // the length; a stream cut short, or with no end page, is refused. bitsPerSample is 0: the
    // samples are compressed.
    static std::shared_ptr<const AudioClip> FromOgg(std::string path, std::string bytes,
                                                    std::string* error = nullptr);

    // The resource path ("Sounds/BGM") and the clip's own name, its last part ("BGM").
    const std::string& path() const { return path_; }
    std::string_view name() const;
    double length() const { return length_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    int bitsPerSample() const { return bitsPerSample_; }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string path_;
    std::string bytes_;
    double length_ = 0;
    int sampleRate_ = 0, channels_ = 0, bitsPerSample_ = 0;
};

}  // namespace engine
