/*
 * Turns a live session into a scenario document that can be replayed. StartOf takes the opening
 * state as JSON, which the constructor keeps unchanged as the base of the document. Frame and the
 * two input methods then only add to lists in memory, sharing one frame counter, so input has to
 * be reported before the Frame call it precedes. Write merges base, frame runs and input into a
 * fresh document, lays it out as text and replaces the file; Flush adds the logging.
 */
#include "sim/SessionRecorder.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "services/ChannelService.h"
#include "sim/Scenario.h"

using nlohmann::ordered_json;

namespace {

ordered_json Stored(engine::Prefs& prefs) {
    ordered_json out = ordered_json::object();
    for (const std::string& key : prefs.Keys()) {
        switch (prefs.TypeOf(key)) {
            case engine::PrefType::Int: out[key] = prefs.GetInt(key); break;
            // A float is written with its fraction (1.0), so that it is read back as a float.
            case engine::PrefType::Float: out[key] = static_cast<double>(prefs.GetFloat(key)); break;
            case engine::PrefType::String: out[key] = prefs.GetString(key); break;
            case engine::PrefType::None: break;
        }
    }
    return out;
}

ordered_json Service(const ChannelConfig& c, bool screens) {
    ordered_json images = ordered_json::object();
    for (auto [slot, sends] : c.images) images[std::to_string(slot)] = sends;
    ordered_json service = {{"rewarded", c.rewarded}, {"shortcut", c.shortcutInstalled}};
    if (!images.empty()) service["images"] = images;
    service["channel"] = {{"safeArea", c.channel.safeArea}, {"moreGames", c.channel.moreGames},
                          {"privacy", c.channel.privacy},   {"email", c.channel.email},
                          {"logout", c.channel.logout},     {"channelId", c.channel.channelId}};
    if (screens) service["screens"] = true;
    return service;
}

// Null stands for the default ending, and StartOf then leaves "until" out.
ordered_json Until(const Scenario& s) {
    switch (s.until) {
        case Scenario::Until::Event: return {{"event", s.untilEvent}};
        case Scenario::Until::Time: return {{"time", s.untilTime}};
        case Scenario::Until::Default: break;
    }
    return nullptr;
}

// One field a line, and the lists of frames and input one entry a line: a reader can follow the session.
std::string Layout(const ordered_json& doc) {
    std::string text = "{";
    // The separator goes before an entry and gains its comma after the first one, so no comma
    // trails the last.
    const char* comma = "\n";
    for (auto& [key, value] : doc.items()) {
        text += comma;
        text += " " + ordered_json(key).dump() + ": ";
        if (value.is_array() && (key == "frames" || key == "input" || key == "actions") && !value.empty()) {
            text += "[";
            const char* inner = "\n";
            for (const ordered_json& entry : value) {
                text += inner;
                text += "  " + entry.dump();
                inner = ",\n";
            }
            text += "\n ]";
        } else {
            text += value.dump();
        }
        comma = ",\n";
    }
    return text + "\n}\n";
}

}  // namespace

SessionRecorder::SessionRecorder(std::filesystem::path file, ordered_json start)
    : file_(std::move(file)), start_(std::move(start)) {}

SessionRecorder::~SessionRecorder() { Flush(); }

ordered_json SessionRecorder::StartOf(engine::Engine& engine, const Scenario& live, bool screens) {
    ordered_json s;
    s["seed"] = live.seed;
    s["language"] = engine.locale && engine.locale->IsChinese() ? "zh" : "en";
    // A relative content path is resolved against the scenario file's folder on reading, so the
    // absolute path keeps it valid wherever the recording lies.
    if (!live.content.empty()) s["content"] = std::filesystem::absolute(live.content).string();
    s["scene"] = live.scene;
    s["level"] = live.level;
    if (live.clockStart) s["clock"] = {{"start", live.clockStart->IsoText()}};
    s["prefs"] = engine.prefs ? Stored(*engine.prefs) : ordered_json::object();
    s["service"] = Service(ChannelService::Of(engine).config, screens);
    if (live.autoplay) s["autoplay"] = true;
    ordered_json actions = ordered_json::array();
    for (const SimAction& a : live.actions)
        if (a.kind == SimAction::Kind::StartGame)
            actions.push_back({{"at", a.at}, {"startGame", {{"plants", a.plants}, {"skills", a.skills}}}});
    if (!actions.empty()) s["actions"] = actions;
    if (ordered_json until = Until(live); !until.is_null()) s["until"] = until;
    return s;
}

void SessionRecorder::Frame(double dt) {
    // Times are compared exactly, so a replay steps the same values: 0.016, 0.016, 0.02 becomes
    // [0.016, 2], [0.02, 1].
    if (!runs_.empty() && runs_.back().first == dt) ++runs_.back().second;
    else runs_.emplace_back(dt, 1);
    ++frames_;
}

void SessionRecorder::Pointer(const engine::PointerFeed& feed) {
    using Kind = engine::PointerFeed::Kind;
    // The stamp is the number of frames already stepped: after three Frame calls it is 3, and the
    // replay feeds the event before its fourth step.
    ordered_json in = {{"frame", frames_}};
    const char* kind = feed.kind == Kind::Down ? "down" : feed.kind == Kind::Up ? "up" : "move";
    if (feed.kind == Kind::Leave) in["leave"] = true;
    else in[kind] = {static_cast<double>(feed.screen.x), static_cast<double>(feed.screen.y)};
    if (feed.pointer != engine::PointerEventData::kMouse) in["pointer"] = feed.pointer;
    input_.push_back(std::move(in));
}

void SessionRecorder::Key(std::string_view name) { input_.push_back({{"frame", frames_}, {"key", name}}); }

bool SessionRecorder::Flush() {
    // Taken before Write, which sets failed_ itself; read afterwards, it would silence the first
    // failure too.
    const bool said = failed_;
    std::string problem = Write();
    if (problem.empty()) return true;
    if (!said) engine::LogError(problem);
    return false;
}

std::string SessionRecorder::Write() {
    ordered_json doc = start_;
    ordered_json frames = ordered_json::array();
    for (auto [dt, count] : runs_) frames.push_back({dt, count});
    doc["frames"] = frames;
    // Input the session was itself replaying came after the person's in each frame.
    ordered_json input = ordered_json::array();
    const ordered_json prior = start_.value("input", ordered_json::array());
    size_t p = 0;
    for (const ordered_json& mine : input_) {
        // Both lists must be ordered by frame. The strict comparison puts a recorded event ahead
        // of prior ones of the same frame: prior 2 and 5 with a new 5 gives prior 2, new 5, prior
        // 5.
        while (p < prior.size() && prior[p].value("frame", uint64_t{0}) < mine["frame"].get<uint64_t>())
            input.push_back(prior[p++]);
        input.push_back(mine);
    }
    while (p < prior.size()) input.push_back(prior[p++]);
    doc["input"] = input;
    std::filesystem::path temporary = file_;
    temporary += ".part";
    std::error_code ec;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // A zero errno would make an error code that means success, and the rename would go ahead,
        // so EIO stands in.
        if (!out) ec = std::make_error_code(static_cast<std::errc>(errno ? errno : EIO));
        out << Layout(doc);
        // Flushing brings out errors of buffered writes before the check; the block's end then
        // closes the file before it is renamed.
        out.flush();
        if (!ec && !out) ec = std::make_error_code(std::errc::io_error);
    }
    // Reached only after a complete write, so a failed one leaves the previous recording in place.
    if (!ec) std::filesystem::rename(temporary, file_, ec);
    if (!ec) return {};
    failed_ = true;
    // A separate code keeps the original cause for the message below.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return "--record " + file_.string() + ": cannot write the recording (" + ec.message() + ")";
}
