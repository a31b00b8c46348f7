#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

// A private copy of the shipped content/ in a temporary folder, removed again with the object.
class TempContent {
public:
    TempContent() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("lanehold-content-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::copy(std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content", dir_,
                              std::filesystem::copy_options::recursive);
    }
    ~TempContent() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    nlohmann::json Read(const std::string& rel) const {
        std::ifstream in(dir_ / rel);
        return nlohmann::json::parse(in);
    }
    void Write(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories((dir_ / rel).parent_path());
        std::ofstream(dir_ / rel) << text;
    }
    void WriteJson(const std::string& rel, const nlohmann::json& j) const { Write(rel, j.dump(2)); }
    void Edit(const std::string& rel, const std::function<void(nlohmann::json&)>& change) const {
        nlohmann::json j = Read(rel);
        change(j);
        WriteJson(rel, j);
    }

private:
    std::filesystem::path dir_;
};
