#include "engine/SqlitePrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <limits>
#include <set>
#include <vector>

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

// Empty when the database is a profile or a fresh file; otherwise why it is not ours to write into.
std::string NotAProfile(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    bool prefs = false;
    std::vector<std::string> others;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &s,
                           nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string name = ColumnText(s, 0);
            if (name == "prefs") prefs = true;
            else others.push_back(std::move(name));
        }
    sqlite3_finalize(s);
    if (!prefs) {
        if (others.empty()) return {};
        std::string list;
        for (size_t i = 0; i < others.size() && i < 3; ++i) list += (i ? ", " : "") + others[i];
        if (others.size() > 3) list += ", ...";
        return "not a profile: no prefs table, but tables " + list;
    }
    bool ours = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &s, nullptr) == SQLITE_OK;
    sqlite3_finalize(s);
    return ours ? std::string() : "its prefs table is not ours";
}

// A URI for `file` (SQLite's URI form needs '%', '?' and '#' escaped) with `query` appended.
std::string FileUri(const std::filesystem::path& file, const char* query) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + query;
}

// The codes of a connection that may read but not write: a write-protected file or folder (the
// journals of a WAL database cannot be made beside it).
bool IsWriteRefused(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// The codes of a disk that cannot take a write for now: full, or failing to grow the journals.
bool IsDiskFull(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

// Opens `file` for reading only. In a folder where nothing can be written, or on a full disk, a WAL
// database cannot even be read normally (its shared-memory index cannot be made); it is then read
// as immutable.
int OpenForReading(const std::filesystem::path& file, sqlite3** db) {
    int rc = sqlite3_open_v2(FileUri(file, "mode=ro").c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(*db, 1000);
        rc = sqlite3_exec(*db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        // Other faults show at the caller's first statement.
        if (!IsWriteRefused(rc) && !IsDiskFull(rc)) return SQLITE_OK;
    }
    sqlite3_close_v2(*db);
    *db = nullptr;
    return sqlite3_open_v2(FileUri(file, "immutable=1").c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                           nullptr);
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::filesystem::path file) : file_(std::move(file)) {
    SetAsideOddFiles();
    std::string error;
    OpenResult result = TryOpen(error);
    if (result == OpenResult::Ok) return;
    Close();
    MemoryPrefs::DeleteAll();
    if (result == OpenResult::ReadOnly || result == OpenResult::Deferred) {
        std::string readError;
        if (LoadReadOnly(readError)) {
            if (result == OpenResult::Deferred) {
                readOnly_ = false;
                deferred_ = true;
                LogWarning("prefs: " + file_.string() + " cannot be written now (" + error +
                           "); the profile is read from it, and changes are kept in memory until they can be stored");
            } else {
                LogWarning("prefs: " + file_.string() + " cannot be written (" + error +
                           "); the profile is read from it, but changes will not be kept");
            }
            return;
        }
        MemoryPrefs::DeleteAll();
        error += "; reading it: " + readError;
        result = OpenResult::Failed;
    }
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

void SqlitePrefs::SetAsideOddFiles() {
    // SQLite would block on a FIFO and misread a device or socket; none of them can hold a profile, so
    // they go aside and the profile (or its journal) starts afresh.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path path = WithSuffix(file_, suffix);
        std::error_code ec;
        std::filesystem::file_status st = std::filesystem::status(path, ec);
        // A folder in the database's place may hold someone's files: it is left alone, and the open that
        // fails on it says so. One in a journal's place is no journal, and SQLite would wait on it.
        const bool folder = st.type() == std::filesystem::file_type::directory;
        if (ec || st.type() == std::filesystem::file_type::not_found ||
            st.type() == std::filesystem::file_type::regular || (folder && *suffix == '\0'))
            continue;
        std::filesystem::path target = WithSuffix(path, (".not-a-file-" + Stamp()).c_str());
        std::filesystem::rename(path, target, ec);
        if (ec) {
            LogError("prefs: " + path.string() + " is not a regular file and cannot be moved aside (" + ec.message() +
                     "); settings are kept in memory for this run");
            odd_ = true;
        } else {
            LogError("prefs: " + path.string() + " is not a regular file; moved it to " + target.filename().string());
        }
    }
}

SqlitePrefs::~SqlitePrefs() {
    Save();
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
    if (odd_) {
        error = "it is not a regular file";
        return OpenResult::Failed;
    }
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        error = "cannot create its folder: " + ec.message();
        return OpenResult::Failed;
    }
    // Probe an existing file read-only first: a read-write connection would replay, checkpoint and
    // delete the journals of a damaged database on close, and those may hold the player's last writes.
    std::error_code existsError;
    const bool existed = std::filesystem::exists(file_, existsError);
    if (existed) {
        OpenResult probed = Probe(error);
        if (probed != OpenResult::Ok) return probed;
    }
    OpenResult connected = Connect(existed, error);
    if (connected != OpenResult::Ok) return connected;
    return LoadAll(error);
}

SqlitePrefs::OpenResult SqlitePrefs::Connect(bool existed, std::string& error) {
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A profile that could be read but not written is still the player's: it is read, not replaced.
    auto fail = [&](int code) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        if (existed && IsWriteRefused(code)) return OpenResult::ReadOnly;
        if (existed && IsDiskFull(code)) return OpenResult::Deferred;
        return IsUnreadable(code) ? OpenResult::Unreadable : OpenResult::Failed;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db_, 1000);
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_exec(db_,
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                      "type INTEGER NOT NULL, value)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    // SQLite opens a write-protected file for reading without saying so; the first write would fail.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file is write-protected";
        return OpenResult::ReadOnly;
    }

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
    int rc = OpenForReading(file_, &db);
    sqlite3_stmt* check = nullptr;
    std::string verdict;
    // A file that is not a database opens fine and fails at its first statement; a damaged one may
    // only show it to the check. The full check, not quick_check: a key index out of step with its
    // table passes quick_check, reads fine and then fails every write.
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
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
        error = "integrity_check: " + verdict;
        result = OpenResult::Unreadable;
    }
    sqlite3_finalize(check);
    // A database of someone else's making is not ours to write into.
    if (result == OpenResult::Ok) {
        error = NotAProfile(db);
        if (!error.empty()) result = OpenResult::Unreadable;
    }
    sqlite3_close_v2(db);
    return result;
}

SqlitePrefs::OpenResult SqlitePrefs::LoadAll(std::string& error) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    int skipped = 0;
    std::vector<std::string> outOfRange;  // "\"key\" (value)"
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = ColumnText(select, 0);
        const int storage = sqlite3_column_type(select, 2);
        switch (sqlite3_column_int(select, 1)) {
            case kTypeInt: {
                // Another writer may have stored any 64-bit number, or text; neither may become a
                // wrong int.
                sqlite3_int64 v = sqlite3_column_int64(select, 2);
                if (storage != SQLITE_INTEGER) ++skipped;
                else if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                    outOfRange.push_back("\"" + key + "\" (" + std::to_string(v) + ")");
                else Put(key, PrefValue(static_cast<int>(v)));
                break;
            }
            case kTypeFloat: {
                double v = sqlite3_column_double(select, 2);
                if (storage == SQLITE_NULL) Put(key, PrefValue(std::numeric_limits<float>::quiet_NaN()));  // a NaN
                else if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) ++skipped;
                else if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max())
                    outOfRange.push_back("\"" + key + "\" (" + ColumnText(select, 2) + ")");
                else Put(key, PrefValue(static_cast<float>(v)));
                break;
            }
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
        LogWarning("prefs: ignored " + std::to_string(skipped) +
                   " entries of unknown type or with a value not of their type in " + file_.string());
    if (!outOfRange.empty()) {
        std::string list;
        for (size_t i = 0; i < outOfRange.size() && i < 5; ++i) list += (i ? ", " : "") + outOfRange[i];
        if (outOfRange.size() > 5) list += " and " + std::to_string(outOfRange.size() - 5) + " more";
        LogError("prefs: " + file_.string() + ": stored values beyond the range of their type read as absent: " +
                 list);
    }
    return OpenResult::Ok;
}

bool SqlitePrefs::LoadReadOnly(std::string& error) {
    int rc = OpenForReading(file_, &db_);
    OpenResult loaded = OpenResult::Failed;
    if (rc == SQLITE_OK) loaded = LoadAll(error);
    else error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    // Everything is in memory now; with no connection left nothing is ever written.
    Close();
    readOnly_ = loaded == OpenResult::Ok;
    return readOnly_;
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

bool SqlitePrefs::Finish(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE)
        LogError("prefs: could not " + std::string(what) +
                 (key.empty() ? "" : " \"" + std::string(key) + "\"") + " in " + file_.string() + " (" +
                 sqlite3_errmsg(db_) + "); it is kept in memory until it can be stored");
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

void SqlitePrefs::Persist(std::string_view key, const PrefValue& value) {
    if (deferred_) pending_.emplace(key);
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
    if (!Finish(upsert_, "store", key)) pending_.emplace(key);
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
    if (deferred_) pending_.emplace(key);
    if (!db_) return;
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (!Finish(delete_, "delete", key)) pending_.emplace(key);
}

void SqlitePrefs::DeleteAll() {
    MemoryPrefs::DeleteAll();
    if (deferred_) pendingDeleteAll_ = true;
    if (db_ && !Finish(deleteAll_, "delete all settings", {})) pendingDeleteAll_ = true;
}

bool SqlitePrefs::StorePending() {
    if (deferred_) {
        std::string error;
        if (Connect(true, error) != OpenResult::Ok) {
            Close();
            return false;
        }
        deferred_ = false;
        Log("prefs: " + file_.string() + " can be written again; the changes kept in memory are stored");
    }
    if (pendingDeleteAll_) {
        if (!Finish(deleteAll_, "delete all settings", {})) return false;
        pendingDeleteAll_ = false;
        for (const std::string& key : Keys()) pending_.insert(key);
    }
    std::set<std::string, std::less<>> keys;
    keys.swap(pending_);
    for (const std::string& key : keys) {
        if (const PrefValue* value = Find(key)) {
            Persist(key, *value);
        } else {
            sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (!Finish(delete_, "delete", key)) pending_.insert(key);
        }
    }
    return pending_.empty();
}

void SqlitePrefs::Save() {
    if ((deferred_ || !pending_.empty() || pendingDeleteAll_) && !StorePending()) return;
    if (!db_) return;
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK)
        LogError("prefs: could not flush " + file_.string() + " (" + sqlite3_errmsg(db_) + ")");
}

}  // namespace engine
