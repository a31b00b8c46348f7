// Any bytes as the profile database, its write-ahead log and its shared-memory index, each of which may
// also be a FIFO, a folder or absent: opening never fails, crashes or hangs, and a profile that opened
// for writing keeps what it held and what was written to it when it is opened again.
//
// Input: one byte of kinds (bits 0-1 the database: file, FIFO, folder, link to nothing; bits 2-3 and
// 4-5 the -wal and -shm: absent, file, FIFO, folder), two bytes each (little-endian) for the sizes of
// the -wal and -shm bytes, then the database's bytes, the -wal's and the -shm's.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>
#include <sys/stat.h>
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

enum class Kind { File, Fifo, Folder, Link, Absent };

// Puts `bytes` at `path` as a file, or something else of `kind` there.
void Place(const std::filesystem::path& path, Kind kind, const uint8_t* bytes, size_t size) {
    switch (kind) {
        case Kind::File:
            FuzzDir::Write(path, bytes, size);
            break;
        case Kind::Fifo:
            mkfifo(path.c_str(), 0644);
            break;
        case Kind::Folder:
            std::filesystem::create_directory(path);
            break;
        case Kind::Link:
            std::filesystem::create_symlink(path.string() + ".nowhere", path);
            break;
        case Kind::Absent:
            break;
    }
}

size_t Take(const uint8_t*& data, size_t& size, size_t wanted) {
    size_t n = std::min(size, wanted);
    data += n;
    size -= n;
    return n;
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
    if (size < 5) {
        FuzzDir::Write(file, data, size);
    } else {
        static constexpr Kind kMain[] = {Kind::File, Kind::Fifo, Kind::Folder, Kind::Link};
        static constexpr Kind kJournal[] = {Kind::Absent, Kind::File, Kind::Fifo, Kind::Folder};
        Kind main = kMain[data[0] & 3], wal = kJournal[(data[0] >> 2) & 3], shm = kJournal[(data[0] >> 4) & 3];
        size_t walSize = data[1] | size_t{data[2]} << 8, shmSize = data[3] | size_t{data[4]} << 8;
        data += 5;
        size -= 5;
        size_t dbSize = size > walSize + shmSize ? size - walSize - shmSize : 0;
        const uint8_t* db = data;
        dbSize = Take(data, size, dbSize);
        const uint8_t* walBytes = data;
        walSize = Take(data, size, walSize);
        const uint8_t* shmBytes = data;
        shmSize = Take(data, size, shmSize);
        Place(file, main, db, dbSize);
        Place(dir.path() / "profile.sqlite-wal", wal, walBytes, walSize);
        Place(dir.path() / "profile.sqlite-shm", shm, shmBytes, shmSize);
    }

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
