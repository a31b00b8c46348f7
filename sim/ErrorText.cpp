/*
 * Escapes control characters and limits the length of text for one-line messages; both public
 * functions share one escaper and differ only in the limit.
 */
#include "sim/ErrorText.h"

#include <cstdio>

namespace {

constexpr size_t kLineLimit = 600;

std::string Escaped(std::string_view text, size_t limit) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The limit counts escaped bytes and is tested before each input byte, so an escape of
        // four bytes may overrun it by three, and the dots come on top.
        if (out.size() >= limit) {
            // Back up to the start of a UTF-8 character so the cut leaves valid text.
            while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
            // The lead byte goes after its continuation bytes, so even a complete multi-byte
            // character at the cut is dropped.
            if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
            return out + "...";
        }
        auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

}  // namespace

std::string Shown(std::string_view text, size_t limit) { return Escaped(text, limit); }

std::string OneLine(std::string_view text) { return Escaped(text, kLineLimit); }
