#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/MemoryPrefs.h"
#include "engine/PrefsLocation.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The profile's stored settings in one SQLite database (WAL, synchronous=NORMAL). Every Set*, DeleteKey
// and DeleteAll is written through at once in its own transaction, so a crash loses at most the write in
// progress; reads are served from memory. Opening never fails: a database SQLite cannot read is moved
// aside as "<file>.corrupt-<timestamp>" (with its -wal and -shm) and a fresh one is started, and so is a
// database of other tables that is not a profile; a profile that can be read but not written (a
// write-protected file or folder) is read and kept in memory, changes included, for this run; one that can
// be read but not written for now (a full disk: not even the write-ahead log can be made) is read, and its
// changes are kept in memory and stored at the first Save that can write them (at the latest on
// destruction); a file that cannot be opened at all (permissions, I/O) is left untouched and the settings
// live in memory for this run. A FIFO, device or socket where the database or a journal belongs, or a folder
// where a journal belongs, is moved aside first. Each of these logs one line. A write that fails later (the disk filled
// up) is kept in memory the same way until a Save can store it.
class SqlitePrefs : public MemoryPrefs {
  public:
    explicit SqlitePrefs(std::filesystem::path file);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    // The profile at its usual place in the program's data folder (PrefsLocation); settings in memory
    // when there is no such place.
    static std::unique_ptr<Prefs> OpenProfile(const DataFolderName& folder);

    const std::filesystem::path& file() const { return file_; }
    // False when nothing could be opened and the settings are kept in memory only.
    bool persistent() const { return db_ != nullptr; }
    // True when the stored profile was read but cannot be written: changes last for this run only.
    bool readOnly() const { return readOnly_; }
    // True while the profile was read but cannot be written for now: changes wait in memory.
    bool deferred() const { return deferred_; }
    // Where an unreadable database was moved at open; empty when none was.
    const std::filesystem::path& movedAside() const { return movedAside_; }

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Stores what waits in memory, then checkpoints the write-ahead log into the database file,
    // syncing both.
    void Save() override;

  private:
    enum class OpenResult { Ok, Unreadable, ReadOnly, Deferred, Failed };
    OpenResult TryOpen(std::string& error);
    // Moves a FIFO, device or socket found where the database or a journal belongs out of the way, and a
    // folder where a journal belongs.
    void SetAsideOddFiles();
    // The read-write connection and its statements, without reading anything.
    OpenResult Connect(bool existed, std::string& error);
    // Writes what waits in memory; false when some of it still cannot be stored.
    bool StorePending();
    OpenResult Probe(std::string& error);
    OpenResult LoadAll(std::string& error);
    bool LoadReadOnly(std::string& error);
    void Close();
    bool MoveAside(std::string& error);
    void Persist(std::string_view key, const PrefValue& value);
    bool Finish(sqlite3_stmt* statement, std::string_view what, std::string_view key);

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    bool readOnly_ = false;
    bool deferred_ = false;
    bool odd_ = false;  // something other than a file is in the way and stays there
    // Keys written or deleted in memory that the file does not hold yet.
    std::set<std::string, std::less<>> pending_;
    bool pendingDeleteAll_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
