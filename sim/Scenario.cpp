#include "sim/Scenario.h"

#include <algorithm>
#include <fstream>
#include <sstream>

using nlohmann::json;

namespace {

[[noreturn]] void Fail(const std::string& field, const std::string& what) {
    throw ScenarioError("field \"" + field + "\": " + what);
}

int Int(const json& j, const std::string& field) {
    if (!j.is_number_integer()) Fail(field, std::string("expected an integer, found ") + j.type_name());
    auto v = j.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) Fail(field, "out of range");
    return static_cast<int>(v);
}

double Number(const json& j, const std::string& field) {
    if (!j.is_number()) Fail(field, std::string("expected a number, found ") + j.type_name());
    return j.get<double>();
}

int IntIn(const json& j, const std::string& field, int lo, int hi) {
    int v = Int(j, field);
    if (v < lo || v > hi) Fail(field, "must be " + std::to_string(lo) + " to " + std::to_string(hi) + ", found " + std::to_string(v));
    return v;
}

const json& Member(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(where + "." + key, "missing");
    return *it;
}

void OnlyKeys(const json& obj, std::initializer_list<const char*> keys, const std::string& where) {
    for (auto& [k, v] : obj.items())
        if (std::none_of(keys.begin(), keys.end(), [&](const char* a) { return k == a; }))
            Fail(where.empty() ? k : where + "." + k, "unknown field");
}

std::vector<int> IntList(const json& j, const std::string& field) {
    if (!j.is_array()) Fail(field, std::string("expected a list, found ") + j.type_name());
    std::vector<int> out;
    for (size_t i = 0; i < j.size(); ++i) out.push_back(IntIn(j[i], field + "[" + std::to_string(i) + "]", 0, INT32_MAX));
    return out;
}

// Rows are checked here; columns and record positions once the content is loaded.
SimAction ParseAction(const json& node, size_t index) {
    SimAction a;
    a.where = "actions[" + std::to_string(index) + "]";
    if (!node.is_object()) Fail(a.where, std::string("expected an object, found ") + node.type_name());
    a.at = Number(Member(node, "at", a.where), a.where + ".at");
    if (a.at < 0) Fail(a.where + ".at", "must not be negative");
    std::string name;
    for (auto& [k, v] : node.items()) {
        if (k == "at") continue;
        if (!name.empty()) Fail(a.where, "holds two actions, \"" + name + "\" and \"" + k + "\"");
        name = k;
    }
    if (name.empty()) Fail(a.where, "holds no action");
    const json& body = node[name];
    std::string w = a.where + "." + name;
    auto needObject = [&] {
        if (!body.is_object()) Fail(w, std::string("expected an object, found ") + body.type_name());
    };
    if (name == "startGame") {
        needObject();
        OnlyKeys(body, {"plants", "skills"}, w);
        a.kind = SimAction::Kind::StartGame;
        a.plants = IntList(Member(body, "plants", w), w + ".plants");
        if (body.contains("skills")) a.skills = IntList(body["skills"], w + ".skills");
    } else if (name == "place") {
        needObject();
        OnlyKeys(body, {"plant", "row", "col"}, w);
        a.kind = SimAction::Kind::Place;
        a.plant = IntIn(Member(body, "plant", w), w + ".plant", 0, INT32_MAX);
        a.row = IntIn(Member(body, "row", w), w + ".row", 0, 4);
        a.col = IntIn(Member(body, "col", w), w + ".col", 0, INT32_MAX);
    } else if (name == "spawn") {
        needObject();
        OnlyKeys(body, {"monster", "row"}, w);
        a.kind = SimAction::Kind::Spawn;
        a.monster = IntIn(Member(body, "monster", w), w + ".monster", 0, INT32_MAX);
        a.row = IntIn(Member(body, "row", w), w + ".row", 0, 4);
    } else if (name == "damage") {
        needObject();
        OnlyKeys(body, {"row", "col", "amount"}, w);
        a.kind = SimAction::Kind::Damage;
        a.row = IntIn(Member(body, "row", w), w + ".row", 0, 4);
        a.col = IntIn(Member(body, "col", w), w + ".col", 0, INT32_MAX);
        a.amount = Int(Member(body, "amount", w), w + ".amount");
    } else if (name == "dump") {
        if (body != json(true)) Fail(w, "expected true");
        a.kind = SimAction::Kind::Dump;
    } else {
        Fail(a.where, "unknown action \"" + name + "\"");
    }
    return a;
}

}  // namespace

const std::vector<std::string>& SimEventNames() {
    static const std::vector<std::string> names = {
        "scene", "log", "spawn", "planted", "sun", "plantDied", "plantReborn", "plantRemoved", "monsterDied",
        "removed", "victory", "defeat", "state", "refused"};
    return names;
}

Scenario ParseScenario(const json& doc, const std::filesystem::path& baseDir) {
    if (!doc.is_object()) throw ScenarioError(std::string("expected a JSON object, found ") + doc.type_name());
    OnlyKeys(doc, {"seed", "dt", "language", "content", "prefs", "scene", "level", "actions", "until"}, "");
    Scenario s;
    if (auto it = doc.find("seed"); it != doc.end()) {
        if (!it->is_number_integer() || (it->is_number_integer() && !it->is_number_unsigned() && it->get<int64_t>() < 0))
            Fail("seed", "expected a whole number of at least 0");
        s.seed = it->get<uint64_t>();
    }
    if (auto it = doc.find("dt"); it != doc.end()) {
        s.dt = Number(*it, "dt");
        if (!(s.dt > 0 && s.dt <= 1)) Fail("dt", "must be above 0 and at most 1 second");
    }
    if (auto it = doc.find("language"); it != doc.end()) {
        if (!it->is_string() || (*it != "zh" && *it != "en")) Fail("language", "expected \"zh\" or \"en\"");
        s.language = it->get<std::string>();
    }
    if (auto it = doc.find("content"); it != doc.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) Fail("content", "expected a directory path");
        std::filesystem::path p = it->get<std::string>();
        if (p.is_relative()) p = baseDir / p;
        std::error_code ec;
        if (!std::filesystem::is_directory(p, ec)) Fail("content", "no directory at \"" + p.string() + "\"");
        s.content = p;
    }
    if (auto it = doc.find("prefs"); it != doc.end()) {
        if (!it->is_object()) Fail("prefs", std::string("expected an object, found ") + it->type_name());
        for (auto& [k, v] : it->items())
            if (!v.is_number() && !v.is_string()) Fail("prefs." + k, "expected an integer, a number or a string");
        s.prefs = *it;
    }
    if (auto it = doc.find("scene"); it != doc.end()) {
        if (!it->is_string() || it->get<std::string>().empty()) Fail("scene", "expected a scene name");
        s.scene = it->get<std::string>();
    }
    if (auto it = doc.find("level"); it != doc.end()) s.level = IntIn(*it, "level", 1, INT32_MAX);
    if (auto it = doc.find("actions"); it != doc.end()) {
        if (!it->is_array()) Fail("actions", std::string("expected a list, found ") + it->type_name());
        for (size_t i = 0; i < it->size(); ++i) s.actions.push_back(ParseAction((*it)[i], i));
        std::stable_sort(s.actions.begin(), s.actions.end(), [](const SimAction& a, const SimAction& b) { return a.at < b.at; });
    }
    if (auto it = doc.find("until"); it != doc.end()) {
        if (!it->is_object() || it->size() != 1) Fail("until", "expected {\"event\": NAME} or {\"time\": SECONDS}");
        if (auto e = it->find("event"); e != it->end()) {
            const auto& names = SimEventNames();
            if (!e->is_string() || std::find(names.begin(), names.end(), e->get<std::string>()) == names.end())
                Fail("until.event", "expected one of the event names, e.g. \"victory\"");
            s.until = Scenario::Until::Event;
            s.untilEvent = e->get<std::string>();
        } else if (auto t = it->find("time"); t != it->end()) {
            s.untilTime = Number(*t, "until.time");
            if (s.untilTime < 0) Fail("until.time", "must not be negative");
            s.until = Scenario::Until::Time;
        } else {
            Fail("until." + it->begin().key(), "unknown field");
        }
    }
    return s;
}

Scenario LoadScenario(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScenarioError("cannot read \"" + file.string() + "\"");
    std::stringstream text;
    text << in.rdbuf();
    json doc;
    try {
        doc = json::parse(text.str());
    } catch (const json::exception& e) {
        std::string what = e.what();
        if (auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        throw ScenarioError("not valid JSON: " + what);
    }
    return ParseScenario(doc, file.parent_path());
}
