/*
 * Turns a scenario's JSON into a checked Scenario, or throws a ScenarioError that names the field
 * at fault. LoadScenario reads and parses a file and hands the document to ParseScenario, which
 * can also be called with a document built in memory. ParseScenario refuses unknown top-level
 * keys, then reads each field through small helpers that test type and range before they convert.
 * The helpers carry the field's path along, so that a message can point at a place such as
 * actions[2].place.row. Reading stops at the first problem, and what depends on loaded content is
 * left for later.
 */
#include "sim/Scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "sim/ErrorText.h"

using nlohmann::json;

namespace {

// Fail never returns, which lets callers use a value right after the check that guards it. The
// field goes through Shown because parts of its path can be keys taken from the document, with
// control characters or great length.
[[noreturn]] void Fail(const std::string& field, const std::string& what) {
    throw ScenarioError("field \"" + Shown(field) + "\": " + what);
}

// A number as the error line shows it: short, and exact for whole numbers.
std::string NumberText(double v) {
    char text[32];
    // Ten significant digits: 0.25 shows as 0.25 and 3600 as 3600, without trailing zeros. A whole
    // number of more than ten digits turns to exponent form, which keeps the text well within the
    // buffer.
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// An integer within lo..hi; anything else names the range.
int IntIn(const json& j, const std::string& field, int lo, int hi) {
    const std::string range = "must be " + std::to_string(lo) + " to " + std::to_string(hi);
    if (!j.is_number()) Fail(field, std::string("expected an integer, found ") + j.type_name());
    // The JSON parser makes a float of any number written with a point or an exponent, so 3.0 is
    // refused here just as 2.5 is.
    if (!j.is_number_integer()) Fail(field, range + ", found " + NumberText(j.get<double>()));
    // This has to come before the signed read below: 18446744073709551615 read as int64_t would be
    // -1 and pass a range that starts at -1. The cast of hi needs hi to be 0 or more, as it is for
    // every caller here.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(hi))
        Fail(field, range + ", found " + std::to_string(j.get<uint64_t>()));
    auto v = j.get<int64_t>();
    if (v < lo || v > hi) Fail(field, range + ", found " + std::to_string(v));
    return static_cast<int>(v);
}

// For values with no range of their own beyond 32 bits: the amount of a damage action and
// whole-number prefs.
int Int(const json& j, const std::string& field) { return IntIn(j, field, INT32_MIN, INT32_MAX); }

// A number within lo..hi (seconds for every field that uses it).
double SecondsIn(const json& j, const std::string& field, double lo, double hi) {
    if (!j.is_number()) Fail(field, std::string("expected a number, found ") + j.type_name());
    double v = j.get<double>();
    // Written as a negated "within" test so that NaN, for which every comparison is false, is
    // refused too; v < lo || v > hi would let it through.
    if (!(v >= lo && v <= hi))
        Fail(field, "must be " + NumberText(lo) + " to " + NumberText(hi) + " seconds, found " + NumberText(v));
    return v;
}

// A world coordinate of the pointer: the board spans a few units; far beyond it is a mistake.
double WorldIn(const json& j, const std::string& field) {
    constexpr double kReach = 1000;
    if (!j.is_number()) Fail(field, std::string("expected a number, found ") + j.type_name());
    double v = j.get<double>();
    // The same negated form as in SecondsIn, for the same reason: NaN must not pass. Both ends of
    // the range are allowed.
    if (!(v >= -kReach && v <= kReach)) Fail(field, "must be -1000 to 1000 world units, found " + NumberText(v));
    return v;
}

// Text that names a file or a scene: a NUL would cut it short where the file system reads it.
std::string Name(const json& j, const std::string& field, const char* expected) {
    // The type test stands first because get<std::string>() throws the library's own exception on
    // any other type, which would not name the field.
    if (!j.is_string() || j.get<std::string>().empty()) Fail(field, std::string("expected ") + expected);
    std::string v = j.get<std::string>();
    if (v.find('\0') != std::string::npos) Fail(field, "\"" + Shown(v) + "\" holds a NUL character");
    return v;
}

// Gives a reference into obj, not a copy, so it is good only while the document lives. obj must
// already be known to be an object.
const json& Member(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(where + "." + key, "missing");
    return *it;
}

// Keeps a misspelt optional field from being dropped in silence: "autoplays" is an error, not a
// run without autoplay. Callers test that obj is an object first. An empty where stands for the
// top level, whose keys are shown without a leading dot.
void OnlyKeys(const json& obj, std::initializer_list<const char*> keys, const std::string& where) {
    for (auto& item : obj.items()) {
        const std::string& k = item.key();  // a name of its own: lambdas may not capture bindings in clang 14
        if (std::none_of(keys.begin(), keys.end(), [&](const char* a) { return k == a; }))
            Fail(where.empty() ? k : where + "." + k, "unknown field");
    }
}

// Entries run from 0 up, and a bad one is named by position, as in actions[0].startGame.plants[2].
// An empty list and repeated entries pass.
std::vector<int> IntList(const json& j, const std::string& field) {
    if (!j.is_array()) Fail(field, std::string("expected a list, found ") + j.type_name());
    std::vector<int> out;
    for (size_t i = 0; i < j.size(); ++i) out.push_back(IntIn(j[i], field + "[" + std::to_string(i) + "]", 0, INT32_MAX));
    return out;
}

// "Panel/field" or "Panel/field/index": two names and an optional decimal index. Whether the panel, the
// field and the entry exist is only known when the press is due.
void ParsePress(const std::string& text, const std::string& w, SimAction& a) {
    const std::string expected = "expected \"Panel/field\", \"Panel/field/index\" or \"Panel/field/index/part\", found \"" +
                                 Shown(text) + "\"";
    std::vector<std::string> parts;
    // Empty pieces are kept, so that stray slashes show up in the checks below: "Shop//2" splits
    // into "Shop", "" and "2" and fails on its empty field, and "Shop/items/" ends in an empty
    // index.
    for (size_t from = 0;;) {
        size_t slash = text.find('/', from);
        parts.push_back(text.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    if (parts.size() < 2 || parts.size() > 4 || parts[0].empty() || parts[1].empty() ||
        (parts.size() == 4 && parts[3].empty()))
        Fail(w, expected);
    a.kind = SimAction::Kind::Press;
    a.target = text;
    a.panel = parts[0];
    a.field = parts[1];
    // A part comes only with an index before it, so the third piece is still read as a number
    // below: "Shop/items/2/buy" gives index 2 and part "buy".
    if (parts.size() == 4) a.part = parts[3];
    if (parts.size() >= 3) {
        const std::string& digits = parts[2];
        // Nine digits at most always fit an int, so stoi below cannot overflow. With digits alone
        // allowed, a sign or a space is refused, while "007" is taken as 7.
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            Fail(w, "the entry index must be a whole number 0 to 999999999, found \"" + Shown(digits) + "\"");
        a.index = std::stoi(digits);
    }
}

bool Bool(const json& j, const std::string& field) {
    if (!j.is_boolean()) Fail(field, std::string("expected true or false, found ") + j.type_name());
    return j.get<bool>();
}

// Unlike Name, this lets an empty string through.
std::string Text(const json& j, const std::string& field) {
    if (!j.is_string()) Fail(field, std::string("expected a string, found ") + j.type_name());
    return j.get<std::string>();
}

// {"start": "YYYY-MM-DDTHH:MM:SS"}: the local clock's reading at the first frame.
engine::DateTime ParseClock(const json& j) {
    if (!j.is_object())
        Fail("clock", std::string("expected {\"start\": \"YYYY-MM-DDTHH:MM:SS\"}, found ") + j.type_name());
    OnlyKeys(j, {"start"}, "clock");
    const json& start = Member(j, "start", "clock");
    const std::string expected = "expected a local date and time \"YYYY-MM-DDTHH:MM:SS\"";
    // A wrong type and an unreadable date are reported apart: the first names the type found, the
    // second quotes the text.
    if (!start.is_string()) Fail("clock.start", expected + ", found " + start.type_name());
    auto t = engine::DateTime::ParseIso(start.get<std::string>());
    if (!t) Fail("clock.start", expected + ", found \"" + Shown(start.get<std::string>()) + "\"");
    return *t;
}

// How the channel service answers: rewarded videos, custom images, the channel's information.
ChannelConfig ParseService(const json& j, bool& screens) {
    if (!j.is_object()) Fail("service", std::string("expected an object, found ") + j.type_name());
    OnlyKeys(j, {"rewarded", "images", "channel", "shortcut", "screens"}, "service");
    // Each key is optional, and one that is left out keeps the default ChannelConfig gives it.
    ChannelConfig c;
    // The one key that is not part of ChannelConfig; it goes out through the reference, which is
    // left untouched when the key is absent.
    if (auto it = j.find("screens"); it != j.end()) screens = Bool(*it, "service.screens");
    if (auto it = j.find("rewarded"); it != j.end()) c.rewarded = Bool(*it, "service.rewarded");
    if (auto it = j.find("shortcut"); it != j.end()) c.shortcutInstalled = Bool(*it, "service.shortcut");
    if (auto it = j.find("images"); it != j.end()) {
        if (!it->is_object())
            Fail("service.images", std::string("expected an object, found ") + it->type_name());
        OnlyKeys(*it, {"1", "2", "3"}, "service.images");
        // OnlyKeys has just limited the slots to "1", "2" and "3", so stoi cannot fail. A slot
        // that is not listed gets no entry in images.
        for (auto& [slot, v] : it->items()) c.images[std::stoi(slot)] = Bool(v, "service.images." + slot);
    }
    if (auto it = j.find("channel"); it != j.end()) {
        const std::string w = "service.channel";
        if (!it->is_object()) Fail(w, std::string("expected an object, found ") + it->type_name());
        OnlyKeys(*it, {"safeArea", "moreGames", "privacy", "email", "logout", "channelId"}, w);
        ChannelInfo& info = c.channel;
        // The inset is in interface units: more than the screen's height would leave no panel.
        if (auto f = it->find("safeArea"); f != it->end()) info.safeArea = IntIn(*f, w + ".safeArea", 0, 720);
        if (auto f = it->find("moreGames"); f != it->end()) info.moreGames = Bool(*f, w + ".moreGames");
        if (auto f = it->find("privacy"); f != it->end()) info.privacy = Bool(*f, w + ".privacy");
        if (auto f = it->find("email"); f != it->end()) info.email = Text(*f, w + ".email");
        if (auto f = it->find("logout"); f != it->end()) info.logout = Bool(*f, w + ".logout");
        if (auto f = it->find("channelId"); f != it->end()) info.channelId = Text(*f, w + ".channelId");
    }
    return c;
}

// Rows are checked here; columns and record positions once the content is loaded.
SimAction ParseAction(const json& node, size_t index) {
    SimAction a;
    // The position in the list as written. It is kept in the action, so the entry can still be
    // named after ParseScenario has sorted the list by time.
    a.where = "actions[" + std::to_string(index) + "]";
    if (!node.is_object()) Fail(a.where, std::string("expected an object, found ") + node.type_name());
    // An action after the time limit would never run; it is as good as a typo.
    a.at = SecondsIn(Member(node, "at", a.where), a.where + ".at", 0, kSimTimeLimit);
    // Besides "at", an action has a single key, and that key is its name: {"at": 3, "collect":
    // "all"} gives the name "collect" and the body "all".
    std::string name;
    for (auto& [k, v] : node.items()) {
        if (k == "at") continue;
        if (!name.empty()) Fail(a.where, "holds two actions, \"" + Shown(name) + "\" and \"" + Shown(k) + "\"");
        name = k;
    }
    if (name.empty()) Fail(a.where, "holds no action");
    // node is const, and operator[] on a const object needs a key that exists; name was read from
    // this very object, so it does.
    const json& body = node[name];
    std::string w = a.where + "." + name;
    // Called branch by branch instead of once up front, because "collect", "press", "advanceClock"
    // and "dump" have bodies that are not objects.
    auto needObject = [&] {
        if (!body.is_object()) Fail(w, std::string("expected an object, found ") + body.type_name());
    };
    if (name == "startGame") {
        needObject();
        OnlyKeys(body, {"plants", "skills"}, w);
        a.kind = SimAction::Kind::StartGame;
        // "plants" must be there, though it may be an empty list; "skills" may be left out
        // altogether.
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
        // No range beyond 32 bits: zero and negative amounts pass.
        a.amount = Int(Member(body, "amount", w), w + ".amount");
    } else if (name == "plant") {
        needObject();
        OnlyKeys(body, {"card", "row", "col"}, w);
        a.kind = SimAction::Kind::Plant;
        a.card = IntIn(Member(body, "card", w), w + ".card", 0, INT32_MAX);
        a.row = IntIn(Member(body, "row", w), w + ".row", 0, 4);
        a.col = IntIn(Member(body, "col", w), w + ".col", 0, INT32_MAX);
    } else if (name == "skill") {
        needObject();
        OnlyKeys(body, {"card", "row", "col", "cannon", "monster"}, w);
        a.kind = SimAction::Kind::Skill;
        a.card = IntIn(Member(body, "card", w), w + ".card", 0, INT32_MAX);
        // The target is told by which keys are present, and mixing them is an error, so no key is
        // ignored in silence. A cannon is named by its row alone: {"card": 1, "cannon": 3} sets
        // the target to Cannon and row to 3, and col is not set.
        if (body.contains("cannon")) {
            if (body.contains("row") || body.contains("col") || body.contains("monster"))
                Fail(w, "expected one target: \"row\" and \"col\", \"cannon\" or \"monster\"");
            a.skillTarget = SimAction::SkillTarget::Cannon;
            a.row = IntIn(body["cannon"], w + ".cannon", 0, 4);
        } else if (body.contains("monster")) {
            if (body.contains("row") || body.contains("col"))
                Fail(w, "expected one target: \"row\" and \"col\", \"cannon\" or \"monster\"");
            const json& m = body["monster"];
            if (!m.is_object())
                Fail(w + ".monster", std::string("expected {\"row\": R}, found ") + m.type_name());
            // The monster's row sits in an object of its own and ends up in the same row member
            // that the other two targets use; skillTarget tells which meaning it has.
            OnlyKeys(m, {"row"}, w + ".monster");
            a.skillTarget = SimAction::SkillTarget::Monster;
            a.row = IntIn(Member(m, "row", w + ".monster"), w + ".monster.row", 0, 4);
        } else {
            // The case when neither other target is named, so both coordinates are required:
            // {"card": 0} alone fails with "row" missing.
            a.skillTarget = SimAction::SkillTarget::Plant;
            a.row = IntIn(Member(body, "row", w), w + ".row", 0, 4);
            a.col = IntIn(Member(body, "col", w), w + ".col", 0, INT32_MAX);
        }
    } else if (name == "collect") {
        // Comparing with a whole JSON value tests type and content at once: a number, a list or
        // any other text is refused.
        if (body != json("all")) Fail(w, "expected \"all\"");
        a.kind = SimAction::Kind::Collect;
    } else if (name == "pointer") {
        needObject();
        // This also guards the two reads of begin() below, which would have nothing to point at in
        // an empty object.
        if (body.size() != 1) Fail(w, "expected one of \"down\", \"move\" or \"up\" with [X, Y]");
        const std::string key = body.begin().key();
        const json& at = body.begin().value();
        if (key == "down") a.press = SimAction::Press::Down;
        else if (key == "move") a.press = SimAction::Press::Move;
        else if (key == "up") a.press = SimAction::Press::Up;
        else Fail(w + "." + key, "unknown field");
        if (!at.is_array() || at.size() != 2) Fail(w + "." + key, "expected [X, Y] in world units");
        a.kind = SimAction::Kind::Pointer;
        // The path includes the key and the position, for example actions[4].pointer.down[0] for a
        // bad X.
        a.x = WorldIn(at[0], w + "." + key + "[0]");
        a.y = WorldIn(at[1], w + "." + key + "[1]");
    } else if (name == "press") {
        if (!body.is_string()) Fail(w, "expected \"Panel/field\", \"Panel/field/index\" or \"Panel/field/index/part\"");
        ParsePress(body.get<std::string>(), w, a);
    } else if (name == "advanceClock") {
        a.kind = SimAction::Kind::AdvanceClock;
        // The range starts at 0, so a scenario can move the clock forward but not back.
        a.seconds = SecondsIn(body, w, 0, kSimMaxClockStep);
    } else if (name == "dump") {
        // false is refused rather than taken as "no dump": leaving the action out says that
        // already.
        if (body != json(true)) Fail(w, "expected true");
        a.kind = SimAction::Kind::Dump;
    } else {
        Fail(a.where, "unknown action \"" + Shown(name) + "\"");
    }
    return a;
}

// [[DT, COUNT], ...]: the frame times of a recorded session, run-length encoded.
std::vector<SimFrames> ParseFrames(const json& j) {
    if (!j.is_array()) Fail("frames", std::string("expected a list of [DT, COUNT], found ") + j.type_name());
    std::vector<SimFrames> frames;
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string w = "frames[" + std::to_string(i) + "]";
        const json& run = j[i];
        if (!run.is_array() || run.size() != 2) Fail(w, "expected [DT, COUNT]");
        // A window's frame can be shorter than the simulator's shortest; never longer than a second.
        double dt = SecondsIn(run[0], w + "[0]", 0, kSimMaxDt);
        // At least 1, so that each entry stands for some frames.
        int count = IntIn(run[1], w + "[1]", 1, INT32_MAX);
        // The runs stay encoded and in the order written: [[0.02, 3], [0.05, 1]] becomes two
        // entries that stand for four frames.
        frames.push_back({dt, static_cast<uint64_t>(count)});
    }
    return frames;
}

// {"frame": N, "down" | "move" | "up": [X, Y], "pointer": ID}, {"frame": N, "leave": true, "pointer": ID}
// or {"frame": N, "key": "Escape"}; "pointer" is -1 (the mouse, the default) or a finger from 0.
SimInput ParseInput(const json& node, size_t index) {
    SimInput in;
    in.where = "input[" + std::to_string(index) + "]";
    const std::string& w = in.where;
    if (!node.is_object()) Fail(w, std::string("expected an object, found ") + node.type_name());
    OnlyKeys(node, {"frame", "down", "move", "up", "leave", "key", "pointer"}, w);
    // IntIn has already refused negative numbers, so the cast to unsigned cannot wrap.
    in.frame = static_cast<uint64_t>(IntIn(Member(node, "frame", w), w + ".frame", 0, INT32_MAX));
    const std::string expected = "expected one of \"down\", \"move\", \"up\", \"leave\" or \"key\"";
    int kinds = 0;
    for (const char* k : {"down", "move", "up", "leave", "key"}) kinds += node.contains(k) ? 1 : 0;
    // The rest of the function relies on there being exactly one kind: {"frame": 3, "down": [0,
    // 0], "up": [0, 0]} counts two and fails, and {"frame": 3} counts none and fails too.
    if (kinds != 1) Fail(w, expected);
    if (auto it = node.find("key"); it != node.end()) {
        // OnlyKeys lets "pointer" through for every kind of input, so a key press, which has no
        // pointer, must refuse it here.
        if (node.contains("pointer")) Fail(w + ".pointer", "unknown field");
        if (*it != "Escape" && *it != "AC Back") Fail(w + ".key", "expected \"Escape\" or \"AC Back\"");
        in.key = true;
        in.keyName = it->get<std::string>();
        return in;
    }
    using Kind = engine::PointerFeed::Kind;
    // Read before the kinds part ways, because "leave" as well as the three kinds with a position
    // belong to a pointer.
    if (auto it = node.find("pointer"); it != node.end()) in.pointer.pointer = IntIn(*it, w + ".pointer", -1, 999);
    if (auto it = node.find("leave"); it != node.end()) {
        if (*it != json(true)) Fail(w + ".leave", "expected true");
        in.pointer.kind = Kind::Leave;
        return in;
    }
    // "key" and "leave" have returned by now, so one of three kinds is left, and what is neither
    // "down" nor "up" must be "move".
    const char* key = node.contains("down") ? "down" : node.contains("up") ? "up" : "move";
    in.pointer.kind = node.contains("down") ? Kind::Down : node.contains("up") ? Kind::Up : Kind::Move;
    const json& at = node[key];
    const std::string f = w + "." + key;
    if (!at.is_array() || at.size() != 2) Fail(f, "expected [X, Y] in screen pixels");
    // Screen points: a window's canvas is 1280 by 720; a pointer outside it is still on the desktop.
    constexpr double kReach = 100000;
    for (size_t i = 0; i < 2; ++i) {
        const json& v = at[i];
        const std::string fi = f + "[" + std::to_string(i) + "]";
        if (!v.is_number()) Fail(fi, std::string("expected a number, found ") + v.type_name());
        double d = v.get<double>();
        // The range is tested on the double, before the point is narrowed to float below.
        if (!(d >= -kReach && d <= kReach)) Fail(fi, "must be -100000 to 100000 pixels, found " + NumberText(d));
    }
    in.pointer.screen = {at[0].get<float>(), at[1].get<float>()};
    return in;
}

}  // namespace

// The names "until" may wait for; ParseScenario refuses any other, so a new event has to be added
// here before a scenario can stop on it. The list is built once, on the first call, and the
// language makes that safe for scenarios parsed on several threads at once, as BalanceRun::Play
// does.
const std::vector<std::string>& SimEventNames() {
    static const std::vector<std::string> names = {
        "scene",          "log",          "spawn",       "planted",    "sun",          "plantDied",
        "plantReborn",    "plantRemoved", "monsterDied", "removed",    "victory",      "defeat",
        "state",          "refused",      "panel",       "sunSpawned", "sunCollected", "cannonFired",
        "cannonReloaded", "skillUsed",    "prefs",       "timeScale",  "sound",        "ad",
        "alert",          "gate",         "bossAttack"};
    return names;
}

// Fields are optional: each one that is absent leaves the default of Scenario as it is. baseDir is
// where a relative "content" path starts from. The caller's document is only read, and nothing of
// the Scenario gets out when a check throws.
Scenario ParseScenario(const json& doc, const std::filesystem::path& baseDir) {
    if (!doc.is_object()) throw ScenarioError(std::string("expected a JSON object, found ") + doc.type_name());
    OnlyKeys(doc,
             {"seed", "dt", "language", "content", "prefs", "scene", "level", "actions", "until", "autoplay",
              "clock", "service", "frames", "input"},
             "");
    Scenario s;
    if (auto it = doc.find("seed"); it != doc.end()) {
        // The unsigned test must come before the signed read: a seed of 9223372036854775808 or
        // more does not fit int64_t and would look negative there, though it is valid.
        if (!it->is_number_integer() || (!it->is_number_unsigned() && it->get<int64_t>() < 0))
            Fail("seed", "must be a whole number, 0 to " + std::to_string(UINT64_MAX) + ", found " +
                             (it->is_number() ? it->dump() : it->type_name()));
        s.seed = it->get<uint64_t>();
    }
    if (auto it = doc.find("dt"); it != doc.end()) {
        s.dt = SecondsIn(*it, "dt", kSimMinDt, kSimMaxDt);
    }
    if (auto it = doc.find("language"); it != doc.end()) {
        if (!it->is_string() || (*it != "zh" && *it != "en")) Fail("language", "expected \"zh\" or \"en\"");
        s.language = it->get<std::string>();
    }
    if (auto it = doc.find("content"); it != doc.end()) {
        std::filesystem::path p = Name(*it, "content", "a directory path");
        // With the base directory runs, "../data" becomes runs/../data, while an absolute path is
        // used as it stands.
        if (p.is_relative()) p = baseDir / p;
        std::error_code ec;
        // With an error code given, is_directory returns false instead of throwing, so a path that
        // cannot be examined ends in the same field error as one that is not there.
        if (!std::filesystem::is_directory(p, ec)) Fail("content", "no directory at \"" + Shown(p.string()) + "\"");
        s.content = p;
    }
    if (auto it = doc.find("prefs"); it != doc.end()) {
        if (!it->is_object()) Fail("prefs", std::string("expected an object, found ") + it->type_name());
        for (auto& [k, v] : it->items()) {
            // Booleans, null, lists and objects are refused; whole numbers and floats then get a
            // size check each, and strings need none.
            if (!v.is_number() && !v.is_string()) Fail("prefs." + k, "expected an integer, a number or a string");
            // Stored settings hold 32-bit ints and floats; a wider value would be cut without a word.
            if (v.is_number_integer()) Int(v, "prefs." + k);
            else if (v.is_number_float() && std::fabs(v.get<double>()) > std::numeric_limits<float>::max())
                Fail("prefs." + k, "must be a float, at most " + NumberText(std::numeric_limits<float>::max()) +
                                       " in size, found " + NumberText(v.get<double>()));
        }
        // The object is copied whole, and only after every entry has passed.
        s.prefs = *it;
    }
    if (auto it = doc.find("scene"); it != doc.end()) {
        // Name refuses an empty string, so there is a first character to look at in the check
        // below. Refusing a leading dot also rules out "..".
        s.scene = Name(*it, "scene", "a scene name");
        // Scenes are the files of content/scenes/ and nothing else.
        if (s.scene.find_first_of("/\\") != std::string::npos || s.scene[0] == '.')
            Fail("scene", "\"" + Shown(s.scene) + "\" is not a scene name (a file name in scenes/, without .json)");
    }
    if (auto it = doc.find("level"); it != doc.end()) s.level = IntIn(*it, "level", 1, INT32_MAX);
    if (auto it = doc.find("actions"); it != doc.end()) {
        if (!it->is_array()) Fail("actions", std::string("expected a list, found ") + it->type_name());
        for (size_t i = 0; i < it->size(); ++i) s.actions.push_back(ParseAction((*it)[i], i));
        // Stable, so that actions due at the same time keep the order they were written in: times
        // 5, 2, 5 become 2, then the first 5, then the second.
        std::stable_sort(s.actions.begin(), s.actions.end(), [](const SimAction& a, const SimAction& b) { return a.at < b.at; });
    }
    if (auto it = doc.find("autoplay"); it != doc.end()) {
        if (!it->is_boolean()) Fail("autoplay", std::string("expected true or false, found ") + it->type_name());
        s.autoplay = it->get<bool>();
    }
    if (auto it = doc.find("clock"); it != doc.end()) s.clockStart = ParseClock(*it);
    if (auto it = doc.find("service"); it != doc.end()) s.service = ParseService(*it, s.serviceScreens);
    if (auto it = doc.find("frames"); it != doc.end()) s.frames = ParseFrames(*it);
    if (auto it = doc.find("input"); it != doc.end()) {
        if (!it->is_array()) Fail("input", std::string("expected a list, found ") + it->type_name());
        for (size_t i = 0; i < it->size(); ++i) s.input.push_back(ParseInput((*it)[i], i));
        // Stable for the same reason: a "down" and an "up" on one frame must not change places.
        std::stable_sort(s.input.begin(), s.input.end(),
                         [](const SimInput& a, const SimInput& b) { return a.frame < b.frame; });
    }
    if (auto it = doc.find("until"); it != doc.end()) {
        // Exactly one key, so an event and a time cannot both be asked for, and the unknown-field
        // message below has a key to name.
        if (!it->is_object() || it->size() != 1) Fail("until", "expected {\"event\": NAME} or {\"time\": SECONDS}");
        if (auto e = it->find("event"); e != it->end()) {
            const auto& names = SimEventNames();
            if (!e->is_string() || std::find(names.begin(), names.end(), e->get<std::string>()) == names.end())
                Fail("until.event", "expected one of the event names, e.g. \"victory\"");
            s.until = Scenario::Until::Event;
            s.untilEvent = e->get<std::string>();
        } else if (auto t = it->find("time"); t != it->end()) {
            // The same upper limit as for an action's "at".
            s.untilTime = SecondsIn(*t, "until.time", 0, kSimTimeLimit);
            s.until = Scenario::Until::Time;
        } else {
            Fail("until." + it->begin().key(), "unknown field");
        }
    }
    return s;
}

// Every failure to open or parse comes out as a ScenarioError. These messages do not name the
// file.
Scenario LoadScenario(const std::filesystem::path& file) {
    std::error_code ec;
    // Only a regular file: opening a FIFO would wait for a writer, a folder gives no text.
    if (!std::filesystem::exists(file, ec)) throw ScenarioError("does not exist");
    // The calls that take an error code report trouble as false instead of throwing a filesystem
    // error.
    if (!std::filesystem::is_regular_file(file, ec)) throw ScenarioError("not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScenarioError("cannot read the file");
    std::stringstream text;
    // An empty file leaves the text empty, and the parser below then reports it as invalid JSON.
    text << in.rdbuf();
    json doc;
    // Only the parsing is inside the try, so the field errors of ParseScenario pass on with their
    // text unchanged.
    try {
        doc = json::parse(text.str());
    } catch (const json::exception& e) {
        std::string what = e.what();
        // The library puts a tag in front of its messages: "[json.exception.parse_error.101] parse
        // error at ..." is cut down to "parse error at ...". Text without such a tag stays whole.
        if (auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        throw ScenarioError("not valid JSON: " + what);
    }
    // Relative content paths start from the scenario's own folder. For a bare file name the parent
    // path is empty, which leaves them relative to the working directory.
    return ParseScenario(doc, file.parent_path());
}
