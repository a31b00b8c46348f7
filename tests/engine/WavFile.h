#pragma once
#include <cstdint>
#include <string>

namespace enginetest {

// The bytes of a silent WAV file with the given format, for clips in test content.
inline std::string WavFile(int rate, int channels, int bits, int frames, uint16_t format = 1) {
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    uint32_t block = static_cast<uint32_t>(channels * bits / 8), data = block * static_cast<uint32_t>(frames);
    return "RIFF" + u32(36 + data) + "WAVE" + "fmt " + u32(16) + u16(format) + u16(uint16_t(channels)) +
           u32(uint32_t(rate)) + u32(uint32_t(rate) * block) + u16(uint16_t(block)) + u16(uint16_t(bits)) +
           "data" + u32(data) + std::string(data, '\0');
}

}  // namespace enginetest
