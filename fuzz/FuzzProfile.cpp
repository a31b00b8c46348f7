// Any bytes as the profile database: opening never fails or crashes, and a profile that opened for
// writing keeps what it held and what was written to it when it is opened again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>
#include <variant>

#include "engine/Log.h"
#include "engine/SqlitePrefs.h"
#include "fuzz/FuzzDir.h"

namespace {

using Value = std::variant<int, float, std::string>;

// Every setting as the reader of its type sees it.
std::map<std::string, Value> ReadAll(engine::Prefs& prefs) {
    std::map<std::string, Value> all;
    for (const std::string& key : prefs.Keys()) {
        switch (prefs.TypeOf(key)) {
            case engine::PrefType::Int:
                all[key] = prefs.GetInt(key);
                break;
            case engine::PrefType::Float:
                all[key] = prefs.GetFloat(key);
                break;
            case engine::PrefType::String:
                all[key] = prefs.GetString(key);
                break;
            case engine::PrefType::None:
                std::abort();  // a listed key must have a type
        }
        // The other readers of a key of another type must not trip either.
        (void)prefs.GetInt(key, -1);
        (void)prefs.GetFloat(key, -1);
        (void)prefs.GetString(key, "?");
    }
    return all;
}

bool Same(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) {
        float g = std::get<float>(b);
        return (std::isnan(*f) && std::isnan(g)) || *f == g;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzDir dir("profile");
    static bool quiet = [] {
        engine::SetLogSink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    std::filesystem::path file = dir.path() / "profile.sqlite";
    FuzzDir::Write(file, data, size);

    std::map<std::string, Value> before;
    bool persistent = false;
    {
        engine::SqlitePrefs prefs(file);
        before = ReadAll(prefs);
        persistent = prefs.persistent();
        if (persistent) {
            prefs.SetInt("fuzz.written", 7);
            prefs.SetString("fuzz.text", std::string("a\0b", 3));
            prefs.Save();
            before["fuzz.written"] = 7;
            before["fuzz.text"] = std::string("a\0b", 3);
        }
    }
    if (persistent) {
        engine::SqlitePrefs again(file);
        if (!again.persistent() || !again.movedAside().empty()) std::abort();
        std::map<std::string, Value> after = ReadAll(again);
        if (after.size() != before.size()) std::abort();
        for (auto& [key, value] : before) {
            auto it = after.find(key);
            if (it == after.end() || !Same(value, it->second)) std::abort();
        }
    }
    for (auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(entry.path());
    return 0;
}
