/*
 * Checks the bytes of a WAV or Ogg Vorbis file and works out rate, channels and length from its
 * headers, without decoding a sample. FromFile picks the reader by the leading tag; each reader
 * bounds-checks before it reads, returns null through Fail at the first problem, and builds the
 * clip only after all checks have passed. The whole file then moves into the clip.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

// Puts a little-endian number together byte by byte, so neither the host's byte order nor
// alignment matters: 44 AC 00 00 in hex reads as 44100. The caller must have checked that four
// bytes are there; U16 and Tag likewise check nothing themselves.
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
            // The fields read below reach 16 bytes into the chunk.
            if (size < 16 || body + size > bytes.size()) return Fail(error, "format chunk cut short");
            format = U16(bytes, body);
            channels = U16(bytes, body + 2);
            rate = U32(bytes, body + 4);
            blockAlign = U16(bytes, body + 12);
            bits = U16(bytes, body + 14);
            // The extensible format keeps the real sample format in the first two bytes of its
            // subformat field, 24 bytes in, hence the need for 26.
            if (format == kExtensible && size >= 26) format = U16(bytes, body + 24);
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) return Fail(error, "data before the format chunk");
            if (body + size > bytes.size()) return Fail(error, "data chunk cut short");
            dataBytes = size;
            haveData = true;
        }
        // The padding byte is not part of the stored size: a chunk of 5 bytes takes up 6. A
        // skipped chunk that claims more than the file holds puts the position past the end, which
        // ends the loop.
        at = body + size + (size & 1);
    }
    if (!haveFormat) return Fail(error, "no format chunk");
    if (!haveData) return Fail(error, "no data chunk");
    bool intPcm = format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool floatPcm = format == kFloat && bits == 32;
    if (!intPcm && !floatPcm) return Fail(error, "samples are not PCM (8/16/24/32-bit) or 32-bit float");
    if (channels < 1 || channels > 8) return Fail(error, "channel count is not 1 to 8");
    if (rate < 4000 || rate > 384000) return Fail(error, "sample rate is not 4000 to 384000 Hz");
    // With the checks above this also makes the block size at least 1, so the division for the
    // length cannot be by zero.
    if (blockAlign != channels * (bits / 8)) return Fail(error, "block size does not match the format");

    auto clip = std::make_shared<AudioClip>();
    clip->path_ = std::move(path);
    clip->sampleRate_ = static_cast<int>(rate);
    clip->channels_ = channels;
    clip->bitsPerSample_ = bits;
    // The integer division counts whole blocks and drops a partial one at the end. For 16-bit
    // stereo at 44100 Hz, 176400 bytes are 44100 blocks of 4, which is 1 second.
    clip->length_ = static_cast<double>(dataBytes / blockAlign) / rate;
    clip->bytes_ = std::move(bytes);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromFile(std::string path, std::string bytes, std::string* error) {
    // Anything without the Ogg tag goes to FromWav, which refuses what is not RIFF/WAVE.
    if (bytes.size() >= 4 && Tag(bytes, 0, "OggS")) return FromOgg(std::move(path), std::move(bytes), error);
    return FromWav(std::move(path), std::move(bytes), error);
}

std::shared_ptr<const AudioClip> AudioClip::FromOgg(std::string path, std::string bytes, std::string* error) {
    // A page: "OggS", version, flags, granule position (8 bytes), serial, sequence, checksum, the
    // segment count and the segment sizes, then the body.
    constexpr size_t kHeader = 27;
    constexpr uint8_t kEndOfStream = 0x04;
    uint32_t rate = 0;
    uint16_t channels = 0;
    uint64_t granule = 0;
    bool ended = false;
    size_t pages = 0;
    for (size_t at = 0; at < bytes.size(); ++pages) {
        // The end page must be the last thing in the file, so a second stream joined on behind the
        // first is refused.
        if (ended) return Fail(error, "data after the end of the Ogg stream");
        if (at + kHeader > bytes.size() || !Tag(bytes, at, "OggS")) return Fail(error, "Ogg page cut short or damaged");
        const auto* h = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        size_t segments = h[26];
        if (at + kHeader + segments > bytes.size()) return Fail(error, "Ogg page cut short or damaged");
        size_t body = 0;
        // The body's size is stored only as the sum of its segment sizes: 255, 255 and 10 make 520
        // bytes.
        for (size_t i = 0; i < segments; ++i) body += h[kHeader + i];
        size_t start = at + kHeader + segments;
        if (start + body > bytes.size()) return Fail(error, "Ogg page cut short or damaged");
        if (pages == 0) {
            // The first page holds the identification header alone.
            if (body < 30 || bytes.compare(start, 7, "\x01vorbis") != 0)
                return Fail(error, "Ogg stream is not Vorbis");
            // The packet type and "vorbis" take 7 bytes and the version 4, which puts the channel
            // count at 11 and the rate at 12.
            channels = static_cast<unsigned char>(bytes[start + 11]);
            rate = U32(bytes, start + 12);
        }
        uint64_t position = 0;
        // The position is little-endian, so the loop starts from its highest byte.
        for (int i = 7; i >= 0; --i) position = position << 8 | h[6 + i];
        // A page on which no packet ends carries -1, which is no position.
        if (position != UINT64_MAX) granule = position;
        ended = (h[5] & kEndOfStream) != 0;
        at = start + body;
    }
    if (pages == 0) return Fail(error, "empty Ogg file");
    if (!ended) return Fail(error, "Ogg stream cut short: no end page");
    if (channels < 1 || channels > 8) return Fail(error, "channel count is not 1 to 8");
    if (rate < 4000 || rate > 384000) return Fail(error, "sample rate is not 4000 to 384000 Hz");
    if (granule == 0) return Fail(error, "Ogg stream holds no samples");

    auto clip = std::make_shared<AudioClip>();
    clip->path_ = std::move(path);
    clip->sampleRate_ = static_cast<int>(rate);
    clip->channels_ = channels;
    clip->bitsPerSample_ = 0;
    // The position counts samples per channel, so the channel count plays no part: 88200 at 44100
    // Hz is 2 seconds.
    clip->length_ = static_cast<double>(granule) / rate;
    clip->bytes_ = std::move(bytes);
    return clip;
}

}  // namespace engine
