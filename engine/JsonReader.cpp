/*
 * Turns JSON text into the library's document type in one forward pass, and hands the text to the
 * library when that pass gives up. Parse first tries a Cursor, which walks the bytes once, with
 * Value choosing a reader by the first character and Object and Array calling Value again for what
 * they hold. The readers share one position and a depth count, and the first false travels
 * straight up to Document. Depth is separate: it counts brackets without building anything.
 */
#include "engine/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace engine {

namespace {

using json = nlohmann::json;

// Deeper documents go to the library, which does not recurse.
constexpr int kMaxDepth = 256;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one document. Every function returns false for anything it does not take, which the
// library then reads instead; what it does take it turns into exactly the library's values.
class Cursor {
public:
    // Keeps pointers into the caller's text, which has to outlive the cursor; no terminating zero
    // is needed, as reads are checked against end_.
    explicit Cursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // The text must hold one value and nothing but space around it: "1 2" stops at the 2, short of
    // the end, and is refused.
    bool Document(json& out) {
        SkipSpace();
        if (!Value(out)) return false;
        SkipSpace();
        return p_ == end_;
    }

private:
    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Value(json& out) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return Object(out);
            case '[':
                return Array(out);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                return Word("true", true, out);
            case 'f':
                return Word("false", false, out);
            case 'n':
                return Word("null", nullptr, out);
            default:
                return Number(out);
        }
    }

    // Compares only as many characters as the word has. For "truex" it takes "true" and leaves the
    // x, which the caller then refuses, since it expects a comma, a closing bracket or the end.
    bool Word(std::string_view word, json value, json& out) {
        if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        out = std::move(value);
        return true;
    }

    bool Object(json& out) {
        // The count goes up before the test, so 256 open levels are taken and the 257th is
        // refused. A refusal leaves the count raised, which does no harm because the whole pass
        // ends with it.
        if (++depth_ > kMaxDepth) return false;
        ++p_;
        out = json(json::value_t::object);
        auto& members = out.get_ref<json::object_t&>();
        SkipSpace();
        if (p_ != end_ && *p_ == '}') return Close();
        std::string key;
        for (;;) {
            // Also what refuses a trailing comma: after the comma in {"a":1,} the loop comes back
            // here and finds a brace where a quote must be.
            if (p_ == end_ || *p_ != '"' || !String(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            // A repeated key keeps its last value, as in the library's documents.
            if (!Value(members[key])) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') return Close();
            if (*p_++ != ',') return false;
            SkipSpace();
        }
    }

    bool Array(json& out) {
        if (++depth_ > kMaxDepth) return false;
        ++p_;
        out = json(json::value_t::array);
        auto& items = out.get_ref<json::array_t&>();
        SkipSpace();
        if (p_ != end_ && *p_ == ']') return Close();
        for (;;) {
            // The element is built in place inside the list. The reference holds while Value runs,
            // as nested values grow only their own containers. After a trailing comma Value meets
            // the closing bracket, which Number refuses.
            if (!Value(items.emplace_back())) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') return Close();
            if (*p_++ != ',') return false;
            SkipSpace();
        }
    }

    bool Close() {
        ++p_;
        --depth_;
        return true;
    }

    // A string from its opening quote; escapes decoded, UTF-8 checked as strictly as the library does.
    bool String(std::string& out) {
        // Plain ASCII is by far the commonest case, so the run up to the first quote, escape,
        // control or non-ASCII byte is found first and copied in one go. The loop below then goes
        // on from that byte.
        const char* start = ++p_;
        while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
               static_cast<unsigned char>(*p_) < 0x80)
            ++p_;
        out.assign(start, p_);
        while (p_ != end_) {
            auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            // JSON does not allow raw control characters in a string; a newline has to be written
            // as an escape.
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!Escape(out)) return false;
            } else if (c < 0x80) {
                out += *p_++;
            } else {
                size_t n = Utf8Length();
                if (n == 0) return false;
                out.append(p_, n);
                p_ += n;
            }
        }
        // The text ended before the closing quote.
        return false;
    }

    bool Escape(std::string& out) {
        if (++p_ == end_) return false;
        switch (*p_++) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        uint32_t code = 0;
        if (!Hex4(code)) return false;
        // A low surrogate may only follow a high one, so one met first is refused.
        if (code >= 0xDC00 && code <= 0xDFFF) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            uint32_t low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        return true;
    }

    bool Hex4(uint32_t& code) {
        if (end_ - p_ < 4) return false;
        // from_chars stops at the first character that is not a hex digit, so the end pointer has
        // to be checked too: "12G4" would otherwise pass as 0x12.
        auto [ptr, ec] = std::from_chars(p_, p_ + 4, code, 16);
        if (ec != std::errc() || ptr != p_ + 4) return false;
        p_ += 4;
        return true;
    }

    // The lead byte tells the length and each following byte carries six bits: 0x20AC becomes E2
    // 82 AC. Escape has already ruled out lone surrogates, so they never get here.
    static void AppendUtf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Bytes in the well-formed UTF-8 sequence at the cursor (RFC 3629), 0 when there is none.
    size_t Utf8Length() const {
        const size_t left = static_cast<size_t>(end_ - p_);
        // Tests the bound before the byte, so a sequence cut off by the end of the text counts as
        // malformed and is not read past.
        auto in = [&](size_t i, unsigned lo, unsigned hi) {
            return i < left && static_cast<unsigned char>(p_[i]) >= lo && static_cast<unsigned char>(p_[i]) <= hi;
        };
        auto tail = [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i)
                if (!in(i, 0x80, 0xBF)) return false;
            return true;
        };
        auto c = static_cast<unsigned char>(*p_);
        if (c >= 0xC2 && c <= 0xDF) return tail(1, 2) ? 2 : 0;
        // Some lead bytes narrow the second byte. E0 and F0 need a higher start, or the character
        // would have fitted in fewer bytes; ED stops at 9F to keep surrogates out, and F4 at 8F to
        // stay within 0x10FFFF. C0, C1 and anything above F4 match no case.
        if (c == 0xE0) return in(1, 0xA0, 0xBF) && tail(2, 3) ? 3 : 0;
        if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return tail(1, 3) ? 3 : 0;
        if (c == 0xED) return in(1, 0x80, 0x9F) && tail(2, 3) ? 3 : 0;
        if (c == 0xF0) return in(1, 0x90, 0xBF) && tail(2, 4) ? 4 : 0;
        if (c >= 0xF1 && c <= 0xF3) return tail(1, 4) ? 4 : 0;
        if (c == 0xF4) return in(1, 0x80, 0x8F) && tail(2, 4) ? 4 : 0;
        return 0;
    }

    // The library keeps an integer without fraction or exponent as unsigned, or as signed when it
    // has a minus, while it fits; everything else as a double.
    bool Number(json& out) {
        const char* start = p_;
        bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        // Nothing may follow a leading zero but a fraction or exponent: "01" is read as 0, and the
        // caller then refuses the 1 that is left.
        if (*p_++ != '0')
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        bool integral = true;
        if (p_ != end_ && *p_ == '.') {
            integral = false;
            if (++p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            integral = false;
            if (++p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        }
        // An integer too big for its type falls through to the double below: 18446744073709551615
        // still fits the unsigned type, one more does not.
        if (integral && negative && Whole<json::number_integer_t>(start, out)) return true;
        if (integral && !negative && Whole<json::number_unsigned_t>(start, out)) return true;
        // Out of a double's range is the library's to judge (it refuses overflow, keeps underflow).
        json::number_float_t v = 0;
        auto r = std::from_chars(start, p_, v);
        // The scan above has already fixed where the number ends, so a conversion that stops
        // elsewhere is refused.
        if (r.ec != std::errc() || r.ptr != p_) return false;
        out = v;
        return true;
    }

    // The integer from `start` to the cursor when it fits in T.
    template <class T>
    bool Whole(const char* start, json& out) const {
        T v = 0;
        auto r = std::from_chars(start, p_, v);
        if (r.ec != std::errc() || r.ptr != p_) return false;
        out = v;
        return true;
    }

    const char* p_;
    const char* end_;
    int depth_ = 0;
};

}  // namespace

// On false, `out` may hold a half-built document and must not be used.
bool JsonReader::TryParse(std::string_view text, json& out) { return Cursor(text).Document(out); }

json JsonReader::Parse(std::string_view text) {
    json doc;
    if (TryParse(text, doc)) return doc;
    // Starts again from the first byte into a new document, so nothing of the failed try remains.
    // The last argument turns exceptions off, and bad text comes back as a discarded value.
    return json::parse(text, nullptr, false);
}

// For [[1],{"a":[]}] the count runs 1, 2, 1, 2, 3 and the result is 3. The brackets are not
// matched against each other, so the text need not be valid.
int JsonReader::Depth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace engine
