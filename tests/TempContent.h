/*
 * Gives a test its own writable copy of the content folder, so that it can break files without
 * touching the source tree. Edit reads a file, lets the caller change its JSON in place and writes
 * it back whole.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "TempDir.h"

// A private copy of the shipped content/ in a temporary folder, removed again with the object.
class TempContent {
public:
    TempContent() {
        std::filesystem::copy(std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content", dir(),
                              std::filesystem::copy_options::recursive);
    }

    const std::filesystem::path& dir() const { return temp_.path(); }

    // A missing or malformed file makes parse throw, so Edit stops before it writes anything.
    nlohmann::json Read(const std::string& rel) const {
        std::ifstream in(dir() / rel);
        return nlohmann::json::parse(in);
    }
    void Write(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories((dir() / rel).parent_path());
        std::ofstream(dir() / rel) << text;
    }
    void WriteJson(const std::string& rel, const nlohmann::json& j) const { Write(rel, j.dump(2)); }
    void Edit(const std::string& rel, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json j = Read(rel);
        change(j);
        WriteJson(rel, j);
    }

private:
    TempDir temp_;
};
