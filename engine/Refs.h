#pragma once
#include <string>

namespace engine {

// A reference to an object template: a resource path relative to content/, without ".json".
class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(std::string path) : path_(std::move(path)) {}
    TemplateRef(const char* path) : path_(path) {}
    const std::string& path() const { return path_; }
    bool empty() const { return path_.empty(); }
    bool operator==(const TemplateRef&) const = default;

private:
    std::string path_;
};

// A reference to a picture: "sprites/<name>" (vector art) or a PNG path, relative to content/.
struct SpriteRef {
    std::string path;
    bool empty() const { return path.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

}  // namespace engine
