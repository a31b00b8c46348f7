#include "engine/SqlitePrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/Log.h"
#include "engine/PrefsLocation.h"

namespace engine {

namespace {

constexpr int kTypeInt = 1, kTypeFloat = 2, kTypeString = 3;

bool IsUnreadable(int rc) {
    int primary = rc & 0xff;
    // NOTADB: garbage where a database should be. CORRUPT: a damaged or truncated one. ERROR at this
    // stage: a database whose table is not ours.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

std::string Stamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const char* suffix) {
    return std::filesystem::path(p.string() + suffix);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

bool HasOurTableOrNone(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    bool exists =
        sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &s,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW;
    sqlite3_finalize(s);
    if (!exists) return true;
    bool ours = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &s, nullptr) == SQLITE_OK;
    sqlite3_finalize(s);
    return ours;
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::filesystem::path file) : file_(std::move(file)) {
    std::string error;
    OpenResult result = TryOpen(error);
    if (result == OpenResult::Ok) return;
    Close();
    MemoryPrefs::DeleteAll();
    if (result == OpenResult::Failed) {
        LogError("prefs: cannot open " + file_.string() + " (" + error +
                 "); settings are kept in memory for this run");
        return;
    }
    std::string moveError;
    if (!MoveAside(moveError)) {
        LogError("prefs: " + file_.string() + " is unreadable (" + error +
                 ") and could not be moved aside (" + moveError +
                 "); settings are kept in memory for this run");
        return;
    }
    std::string reopenError;
    if (TryOpen(reopenError) != OpenResult::Ok) {
        Close();
        MemoryPrefs::DeleteAll();
        LogError("prefs: " + file_.string() + " is unreadable (" + error + "); moved it to " +
                 movedAside_.filename().string() + " but cannot start a new one (" + reopenError +
                 "); settings are kept in memory for this run");
        return;
    }
    LogError("prefs: " + file_.string() + " is unreadable (" + error + "); moved it to " +
             movedAside_.filename().string() + " and started with defaults");
}

SqlitePrefs::~SqlitePrefs() {
    Close();
}

std::unique_ptr<Prefs> SqlitePrefs::OpenProfile(const DataFolderName& folder) {
    std::string error;
    auto file = ProfileFile(folder, std::getenv, &error);
    if (!file) {
        LogError("prefs: no place for the profile (" + error + "); settings are kept in memory for this run");
        return std::make_unique<MemoryPrefs>();
    }
    return std::make_unique<SqlitePrefs>(*file);
}

SqlitePrefs::OpenResult SqlitePrefs::TryOpen(std::string& error) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        error = "cannot create its folder: " + ec.message();
        return OpenResult::Failed;
    }
    // Probe an existing file read-only first: a read-write connection would replay, checkpoint and
    // delete the journals of a damaged database on close, and those may hold the player's last writes.
    std::error_code existsError;
    if (std::filesystem::exists(file_, existsError)) {
        OpenResult probed = Probe(error);
        if (probed != OpenResult::Ok) return probed;
    }
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return OpenResult::Failed;
    }
    sqlite3_busy_timeout(db_, 1000);
    auto fail = [&](int code) {
        error = sqlite3_errmsg(db_);
        return IsUnreadable(code) ? OpenResult::Unreadable : OpenResult::Failed;
    };
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_exec(db_,
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                      "type INTEGER NOT NULL, value)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    OpenResult loaded = LoadAll(error);
    if (loaded != OpenResult::Ok) return loaded;

    rc = sqlite3_prepare_v2(db_,
                            "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                            "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &deleteAll_, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    return OpenResult::Ok;
}

SqlitePrefs::OpenResult SqlitePrefs::Probe(std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* check = nullptr;
    std::string verdict;
    // A file that is not a database opens fine and fails at its first statement; a damaged one may
    // only show it to quick_check.
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 1000);
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW) verdict = ColumnText(check, 0);
    }
    OpenResult result = OpenResult::Ok;
    if (rc != SQLITE_ROW) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        result = IsUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    } else if (verdict != "ok") {
        error = "quick_check: " + verdict;
        result = OpenResult::Unreadable;
    }
    sqlite3_finalize(check);
    // A database of someone else's making is not ours to write into.
    if (result == OpenResult::Ok && !HasOurTableOrNone(db)) {
        error = "its prefs table is not ours";
        result = OpenResult::Unreadable;
    }
    sqlite3_close_v2(db);
    return result;
}

SqlitePrefs::OpenResult SqlitePrefs::LoadAll(std::string& error) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    int skipped = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnText(select, 0);
        switch (sqlite3_column_int(select, 1)) {
            case kTypeInt:
                Put(key, PrefValue(sqlite3_column_int(select, 2)));
                break;
            case kTypeFloat:
                // SQLite stores a NaN as NULL.
                Put(key, PrefValue(sqlite3_column_type(select, 2) == SQLITE_NULL
                                       ? std::numeric_limits<float>::quiet_NaN()
                                       : static_cast<float>(sqlite3_column_double(select, 2))));
                break;
            case kTypeString:
                Put(key, PrefValue(ColumnText(select, 2)));
                break;
            default:
                ++skipped;
        }
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return IsUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    if (skipped)
        LogWarning("prefs: ignored " + std::to_string(skipped) + " entries of unknown type in " +
                   file_.string());
    return OpenResult::Ok;
}

void SqlitePrefs::Close() {
    for (sqlite3_stmt** s : {&upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqlitePrefs::MoveAside(std::string& error) {
    std::filesystem::path base = WithSuffix(file_, (".corrupt-" + Stamp()).c_str());
    std::filesystem::path target = base;
    for (int n = 1; std::filesystem::exists(target); ++n)
        target = WithSuffix(base, ("-" + std::to_string(n)).c_str());
    std::error_code ec;
    std::filesystem::rename(file_, target, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The journal files belong to the moved database; SQLite finds them by the same suffixes.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = WithSuffix(file_, suffix);
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, WithSuffix(target, suffix), ec);
        if (ec) std::filesystem::remove(from, ec);
    }
    movedAside_ = target;
    return true;
}

void SqlitePrefs::Finish(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE)
        LogError("prefs: could not " + std::string(what) +
                 (key.empty() ? "" : " \"" + std::string(key) + "\"") + " in " + file_.string() + " (" +
                 sqlite3_errmsg(db_) + ")");
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void SqlitePrefs::Persist(std::string_view key, const PrefValue& value) {
    if (!db_) return;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    switch (value.type()) {
        case PrefType::Int:
            sqlite3_bind_int(upsert_, 2, kTypeInt);
            sqlite3_bind_int(upsert_, 3, std::get<int>(value.value()));
            break;
        case PrefType::Float:
            sqlite3_bind_int(upsert_, 2, kTypeFloat);
            sqlite3_bind_double(upsert_, 3, std::get<float>(value.value()));
            break;
        default: {
            const std::string& s = std::get<std::string>(value.value());
            sqlite3_bind_int(upsert_, 2, kTypeString);
            sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
    }
    Finish(upsert_, "store", key);
}

void SqlitePrefs::SetInt(std::string_view key, int value) {
    MemoryPrefs::SetInt(key, value);
    Persist(key, *Find(key));
}

void SqlitePrefs::SetFloat(std::string_view key, float value) {
    MemoryPrefs::SetFloat(key, value);
    Persist(key, *Find(key));
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value) {
    MemoryPrefs::SetString(key, value);
    Persist(key, *Find(key));
}

void SqlitePrefs::DeleteKey(std::string_view key) {
    MemoryPrefs::DeleteKey(key);
    if (!db_) return;
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Finish(delete_, "delete", key);
}

void SqlitePrefs::DeleteAll() {
    MemoryPrefs::DeleteAll();
    if (db_) Finish(deleteAll_, "delete all settings", {});
}

void SqlitePrefs::Save() {
    if (!db_) return;
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK)
        LogError("prefs: could not flush " + file_.string() + " (" + sqlite3_errmsg(db_) + ")");
}

}  // namespace engine
