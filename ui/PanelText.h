#pragma once
#include <string>
#include <string_view>

namespace engine {
class Object;
}

// Writes the fixed texts of a panel's template (titles, button labels) in the interface language.
struct PanelText {
    // The text of the element at `path` below `root` := the Chinese or the English text. A path that
    // names no text is one log line.
    static void Set(engine::Object& root, std::string_view path, std::string_view chinese,
                    std::string_view english);
};
