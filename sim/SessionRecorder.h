#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/PointerFeed.h"

struct Scenario;
namespace engine {
class Engine;
}

// Writes a session as a scenario while it is played: what it started from (`start`: seed, language,
// scene, stored settings...), each frame's time, run-length encoded, and a person's input at its
// frame. Every Flush rewrites the whole file through a temporary one, so the file on disk is always
// a complete scenario of the session up to its last flush; the recorder flushes when it goes.
class SessionRecorder {
public:
    SessionRecorder(std::filesystem::path file, nlohmann::ordered_json start);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // What a session on `engine` starts from, for a runner attached to it playing `live`: the
    // engine's seed, language and stored settings now, and live's scene, level, clock, automatic
    // player, actions and end; `screens` when the channel service shows its screens.
    static nlohmann::ordered_json StartOf(engine::Engine& engine, const Scenario& live, bool screens);

    // A frame of `dt` seconds was stepped.
    void Frame(double dt);
    // Input that came before the next frame.
    void Pointer(const engine::PointerFeed& feed);
    void Key(std::string_view name);
    // False, with one log line, when the file could not be written; the session goes on.
    bool Flush();
    // The same without a log line: empty, or why the file could not be written.
    std::string Write();

    uint64_t frames() const { return frames_; }

private:
    std::filesystem::path file_;
    nlohmann::ordered_json start_;
    std::vector<std::pair<double, uint64_t>> runs_;  // [dt, count]
    std::vector<nlohmann::ordered_json> input_;
    uint64_t frames_ = 0;
    bool failed_ = false;  // a write failed: said once
};
