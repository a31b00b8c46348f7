/*
 * Checks a WAV file's chunks and works out the clip's length without decoding a sample. FromWav
 * walks the chunks until it has met the format and then the data, refuses what it does not accept,
 * and only then builds the clip, so a clip it returns has passed all its checks. The small readers
 * do no bounds checks of their own: FromWav compares sizes before it calls them.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Puts the number together byte by byte, lowest first, so the host's byte order does not matter.
// The top byte is widened first to keep the shift out of an int's sign bit.
uint32_t U32(const std::string& b, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t U16(const std::string& b, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

bool Tag(const std::string& b, size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

std::shared_ptr<const AudioClip> Fail(std::string* error, const char* what) {
    if (error) *error = what;
    return nullptr;
}

}  // namespace

std::string_view AudioClip::name() const {
    std::string_view p = path_;
    size_t slash = p.find_last_of('/');
    return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string path, std::string bytes, std::string* error) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE"))
        return Fail(error, "not a RIFF/WAVE file");
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    uint64_t dataBytes = 0;
    bool haveData = false;
    // Chunks follow one another, each padded to an even size.
    for (size_t at = 12; at + 8 <= bytes.size() && !haveData;) {
        uint32_t size = U32(bytes, at + 4);
        size_t body = at + 8;
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16 || body + size > bytes.size()) return Fail(error, "format chunk cut short");
            format = U16(bytes, body);
            channels = U16(bytes, body + 2);
            rate = U32(bytes, body + 4);
            blockAlign = U16(bytes, body + 12);
            bits = U16(bytes, body + 14);
            // The extensible format keeps the real sample format in the first two bytes of its
            // sub-format field, at offset 24, so the chunk must reach 26 bytes.
            if (format == kExtensible && size >= 26) format = U16(bytes, body + 24);
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) return Fail(error, "data before the format chunk");
            if (body + size > bytes.size()) return Fail(error, "data chunk cut short");
            dataBytes = size;
            haveData = true;
        }
        // The pad byte is not counted in the size: a 5-byte body at 20 puts the next header at 26.
        at = body + size + (size & 1);
    }
    if (!haveFormat) return Fail(error, "no format chunk");
    if (!haveData) return Fail(error, "no data chunk");
    bool intPcm = format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool floatPcm = format == kFloat && bits == 32;
    if (!intPcm && !floatPcm) return Fail(error, "samples are not PCM (8/16/24/32-bit) or 32-bit float");
    if (channels < 1 || channels > 8) return Fail(error, "channel count is not 1 to 8");
    if (rate < 4000 || rate > 384000) return Fail(error, "sample rate is not 4000 to 384000 Hz");
    // 16-bit stereo must give 2 * 2 = 4. Together with the checks above, this also keeps the
    // division below from having a zero divisor.
    if (blockAlign != channels * (bits / 8)) return Fail(error, "block size does not match the format");

    auto clip = std::make_shared<AudioClip>();
    clip->path_ = std::move(path);
    clip->sampleRate_ = static_cast<int>(rate);
    clip->channels_ = channels;
    clip->bitsPerSample_ = bits;
    // The integer division counts whole frames only: 176403 bytes of 16-bit stereo at 44100 Hz
    // make 44100 frames, so 1 second.
    clip->length_ = static_cast<double>(dataBytes / blockAlign) / rate;
    clip->bytes_ = std::move(bytes);
    return clip;
}

}  // namespace engine
