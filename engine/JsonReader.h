#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// Reads JSON text into the library's document type, several times faster than the library's own
// parser, whose character-by-character reader dominates loading content. It takes only plain
// well-formed text and leaves everything else (bad text, byte order marks, very deep nesting) to the
// library, so every result and every error message stays the library's.
class JsonReader {
public:
    // The document; discarded when the text is not valid JSON, as nlohmann::json::parse(text, nullptr, false).
    static nlohmann::json Parse(std::string_view text);
    // True with the document in `out` when the text is plain well-formed JSON. False says only that
    // the library must decide: the text may still be valid.
    static bool TryParse(std::string_view text, nlohmann::json& out);
    // How deep the text's objects and arrays nest (brackets inside strings not counted), read without
    // parsing, so that a document too deep for the code that walks it is refused before it is built.
    static int Depth(std::string_view text);
};

}  // namespace engine
