/*
 * Damages, locks, fills up or kills a settings database on disk, then checks what SqlitePrefs
 * reads, logs and leaves behind. Each test works in its own TempDir. It prepares a file, opens a
 * store on it and often opens a second one to see what really reached the disk, so inner blocks
 * and reset() are there to close a store before its file is read or reopened. LogCapture has to be
 * alive before the store whose lines are counted, because the constructor already logs. The
 * parameterised tests take their damaged files and permission sets from the tables next to them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "LogCapture.h"
#include "../TempDir.h"
#include "engine/SqlitePrefs.h"

using namespace engine;
using enginetest::LogCapture;

namespace {

// A file that is missing or cannot be opened gives an empty string, so a comparison against it
// fails as an ordinary expectation and does not throw.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are in the file when the next line runs.
void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Returns "ok" for a sound database, otherwise the first problem found or SQLite's error text. The
// first row is enough, because a sound database yields the single row "ok".
std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        else
            verdict = sqlite3_errmsg(db);
        // The statement must go before the connection, since sqlite3_close refuses while one is
        // still open. Finalizing null after a failed prepare does nothing.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return verdict;
}

// The fixed seed gives the same bytes in every run, so a failure can be repeated.
std::string Garbage(size_t n) {
    std::mt19937 rng(7);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

// A real profile of several pages, checkpointed into the main file and closed.
std::string ValidDatabase(const std::filesystem::path& file) {
    {
        SqlitePrefs p(file);
        for (int i = 0; i < 300; ++i) p.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    }
    // The block above has ended the store by now. Read any earlier, the file could lack writes
    // that were still in the write-ahead log.
    std::string bytes = ReadAll(file);
    std::filesystem::remove(file);
    return bytes;
}

// One kind of damage. The builder may use the scratch path while it works but hands back only
// bytes and removes its scratch file. It is a plain function pointer, so the lambdas below cannot
// capture anything.
struct Unreadable {
    const char* name;
    std::string (*make)(const std::filesystem::path& scratch);
};

const Unreadable kUnreadable[] = {
    {"garbage", [](const std::filesystem::path&) { return Garbage(8192); }},
    {"truncated",
     [](const std::filesystem::path& s) {
         // The values alone come to 300 * 100 = 30,000 bytes, so half of the file keeps an intact
         // header and loses pages that the header still counts.
         std::string db = ValidDatabase(s);
         return db.substr(0, db.size() / 2);
     }},
    {"header only", [](const std::filesystem::path& s) { return ValidDatabase(s).substr(0, 100); }},
    {"foreign table",
     [](const std::filesystem::path& s) {
         sqlite3* db = nullptr;
         sqlite3_open(s.c_str(), &db);
         // SQLite itself reads this file without complaint. What makes it unusable as a profile is
         // a prefs table with two columns, where a row of settings has a key, a type and a value.
         sqlite3_exec(db, "CREATE TABLE prefs (a, b)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
         std::string bytes = ReadAll(s);
         std::filesystem::remove(s);
         return bytes;
     }},
    // Somebody else's database at the profile's path: nothing of it may be changed.
    {"other tables",
     [](const std::filesystem::path& s) {
         sqlite3* db = nullptr;
         sqlite3_open(s.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores (name, points); INSERT INTO scores VALUES ('a', 1)", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
         std::string bytes = ReadAll(s);
         std::filesystem::remove(s);
         return bytes;
     }},
    {"key index out of step with its table",
     [](const std::filesystem::path& s) {
         {
             SqlitePrefs p(s);
             p.SetInt("OutOfStepKey", 3);
         }
         // The table's page comes before its key index's: only the row changes.
         std::string bytes = ReadAll(s);
         std::filesystem::remove(s);
         // "OutOfStepKey" has 12 characters, so offset 11 is its last one: the row now says
         // "OutOfStepKez" while the index still says "OutOfStepKey". The length stays the same,
         // which leaves the layout of the page valid.
         bytes[bytes.find("OutOfStepKey") + 11] = 'z';
         return bytes;
     }},
};

// Found by GoogleTest through argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failure would print the raw bytes of the struct.
void PrintTo(const Unreadable& u, std::ostream* os) {
    *os << u.name;
}

class UnreadableProfile : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableProfile, IsMovedAsideWithItsJournalsAndTheGameStartsFromDefaults) {
    TempDir dir;
    auto file = dir / "profile.sqlite";
    const std::string bytes = GetParam().make(dir / "scratch.sqlite");
    WriteAll(file, bytes);
    // These are marks rather than real journals. Their short text shows later whether a file is
    // the one planted here or one made by the new store.
    WriteAll(dir / "profile.sqlite-wal", "wal");
    WriteAll(dir / "profile.sqlite-shm", "shm");

    LogCapture log;
    // Held by pointer so that the test can close this store halfway and open the same path again.
    auto prefs = std::make_unique<SqlitePrefs>(file);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("unreadable"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(file.string()), std::string::npos) << log.lines[0];
    const auto aside = prefs->movedAside();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), dir.path());
    // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
    // rest of the name open.
    EXPECT_EQ(aside.filename().string().rfind("profile.sqlite.corrupt-", 0), 0u) << aside;
    EXPECT_NE(log.lines[0].find(aside.filename().string()), std::string::npos);
    // Nothing of the player's is destroyed: the old bytes are kept as they were.
    EXPECT_EQ(ReadAll(aside), bytes);
    EXPECT_EQ(ReadAll(aside.string() + "-wal"), "wal");
    // The shared-memory index is rebuilt by any reader; it only has to travel with its database.
    EXPECT_TRUE(std::filesystem::exists(aside.string() + "-shm"));
    // The fresh store may have a write-ahead log of its own under this name, so the file may exist
    // as long as it does not hold the planted text.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal") && ReadAll(file.string() + "-wal") == "wal");

    EXPECT_TRUE(prefs->persistent());
    EXPECT_TRUE(prefs->Keys().empty());
    EXPECT_EQ(prefs->GetInt("TestBrawns", 10), 10);
    prefs->SetInt("TestBrawns", 9);
    // Closing the store here makes the next one read the value from disk. It must find a healthy
    // file: nothing moved aside and no further log line.
    prefs.reset();
    SqlitePrefs again(file);
    EXPECT_EQ(again.GetInt("TestBrawns"), 9);
    EXPECT_TRUE(again.movedAside().empty());
    EXPECT_EQ(log.lines.size(), 1u);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "header only" becomes
// "header_only".
INSTANTIATE_TEST_SUITE_P(Faults, UnreadableProfile, ::testing::ValuesIn(kUnreadable), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (c == ' ') c = '_';
    return n;
});

// SQLite takes a file of zero bytes for a database without tables, so this must pass silently
// where the garbage above is moved aside.
TEST(PrefsFaults, AnEmptyFileIsANewDatabaseNotACorruptOne) {
    TempDir dir;
    WriteAll(dir / "profile.sqlite", "");
    LogCapture log;
    SqlitePrefs prefs(dir / "profile.sqlite");
    EXPECT_TRUE(prefs.persistent());
    EXPECT_TRUE(prefs.movedAside().empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST(PrefsFaults, AStoreThatCannotOpenKeepsSettingsInMemoryAndTouchesNothing) {
    TempDir dir;
    // A folder where the file should be: SQLite cannot open it, and it is not ours to move.
    std::filesystem::create_directories(dir / "profile.sqlite" / "keep");
    LogCapture log;
    SqlitePrefs prefs(dir / "profile.sqlite");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("in memory"), std::string::npos) << log.lines[0];
    EXPECT_FALSE(prefs.persistent());
    prefs.SetInt("TestCoins", 5);
    // With no file behind the store, Save must neither drop the value nor log a second line, as
    // the checks below confirm.
    prefs.Save();
    EXPECT_EQ(prefs.GetInt("TestCoins"), 5);
    // The inner folder shows that the directory was neither emptied nor replaced.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "profile.sqlite" / "keep"));
    EXPECT_EQ(log.lines.size(), 1u);
}

// Runs `body` with the permissions of the files obeyed. Root ignores them, so as root `body` runs in a
// child that has given up root; it returns what it saw as text.
std::string RunWithoutRoot(const std::function<std::string()>& body) {
    // Other users are bound by the permissions already, so the body runs in this process without a
    // fork.
    if (geteuid() != 0) return body();
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The group must be given up first, because after setuid the process no longer has the
        // right to change it. The body runs only if both calls succeed.
        std::string out = setgid(65534) == 0 && setuid(65534) == 0 ? body() : "cannot leave root";
        ssize_t written = write(fds[1], out.data(), out.size());
        // _exit leaves out the exit handlers and the destructors of objects copied from the
        // parent, so the child cannot clean up or report on behalf of the test run.
        _exit(written == static_cast<ssize_t>(out.size()) ? 0 : 1);
    }
    // While the parent holds a write end, read never reports the end of the data and the loop
    // below would hang.
    close(fds[1]);
    std::string out;
    char buf[512];
    // Reading comes before waitpid: a child with more output than the pipe can hold blocks until
    // someone reads, and both sides would wait for each other.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

// Permissions for the folder and the file are separate because SQLite creates its journals in the
// folder. Losing the right to write either one is enough to make the profile read-only.
struct WriteProtection {
    const char* name;
    std::filesystem::perms folder, file;
};

void PrintTo(const WriteProtection& w, std::ostream* os) {
    *os << w.name;
}

class ReadOnlyProfile : public ::testing::TestWithParam<WriteProtection> {};

TEST_P(ReadOnlyProfile, IsReadWithOneWarningAndKeepsChangesForTheRunOnly) {
    using std::filesystem::perms;
    TempDir dir;
    const auto file = dir / "profile.sqlite";
    {
        SqlitePrefs p(file);
        p.SetInt("TestLevels", 4);
        p.SetString("TestBrawnsTime", "2024/5/17 8:00:00");
    }
    const std::string before = ReadAll(file);
    std::filesystem::permissions(file, GetParam().file);
    std::filesystem::permissions(dir.path(), GetParam().folder);

    std::string seen = RunWithoutRoot([&] {
        LogCapture log;
        SqlitePrefs p(file);
        // The first line of the result holds the values separated by bars, and each log line
        // follows on a line of its own. The parent can see neither the child's store nor its log,
        // only this text.
        std::string out = std::to_string(p.GetInt("TestLevels")) + "|" + p.GetString("TestBrawnsTime") + "|" +
                          (p.readOnly() ? "read-only" : "writable") + "|";
        p.SetInt("TestLevels", 5);  // the game goes on with the change in memory
        p.Save();
        out += std::to_string(p.GetInt("TestLevels")) + "\n";
        for (auto& l : log.lines) out += l + "\n";
        return out;
    });
    // Permissions come back before the checks, so that the last store can open the file normally
    // and the folder can be removed.
    std::filesystem::permissions(dir.path(), perms::owner_all | perms::group_read | perms::group_exec |
                                                 perms::others_read | perms::others_exec);
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read |
                                           perms::others_read);

    // Without any newline, find gives npos and adding 1 wraps to 0. A text such as "cannot leave
    // root" then fails the next comparison, which prints it whole.
    const size_t firstLine = seen.find('\n') + 1;
    EXPECT_EQ(seen.substr(0, firstLine), "4|2024/5/17 8:00:00|read-only|5\n") << seen;
    const std::string log = seen.substr(firstLine);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("changes will not be kept"), std::string::npos) << log;
    EXPECT_NE(log.find(file.string()), std::string::npos) << log;
    // A comparison of all bytes also catches changes that leave the settings themselves alike.
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt"));
    SqlitePrefs again(file);
    EXPECT_EQ(again.GetInt("TestLevels"), 4);
}

using std::filesystem::perms;
const WriteProtection kWriteProtections[] = {
    {"read_only_folder", perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                             perms::others_read | perms::others_exec,
     perms::owner_read | perms::owner_write | perms::group_read | perms::others_read},
    {"write_protected_file", perms::all, perms::owner_read | perms::group_read | perms::others_read},
};

INSTANTIATE_TEST_SUITE_P(Faults, ReadOnlyProfile, ::testing::ValuesIn(kWriteProtections),
                         [](const auto& info) { return std::string(info.param.name); });

// Values another writer left that no int or float can hold read as absent, with one line for all of
// them, and stay in the file as they were.
TEST(PrefsFaults, StoredValuesBeyondTheirTypeAreReportedOnceAndNeverTruncated) {
    // Type 1 is read back with GetInt and type 2 with GetFloat.
    struct Row {
        const char* key;
        int type;
        const char* value;  // SQL literal
        const char* reads;  // GetString of GetInt/GetFloat, or "absent"
    };
    // The integer rows sit on both limits of a 32-bit int and one step beyond. 4294967297 is 2^32
    // + 1, so cutting it to 32 bits would give a plausible 1, and 1e300 is far above the largest
    // float, about 3.4e38.
    const Row rows[] = {
        {"intMax", 1, "2147483647", "2147483647"},
        {"intMin", 1, "-2147483648", "-2147483648"},
        {"above", 1, "2147483648", "absent"},
        {"below", 1, "-2147483649", "absent"},
        {"wraps", 1, "4294967297", "absent"},
        {"floatHuge", 2, "1e300", "absent"},
        {"floatOk", 2, "0.5", "0.5"},
        {"textInInt", 1, "'12'", "absent"},
    };
    TempDir dir;
    const auto file = dir / "profile.sqlite";
    { SqlitePrefs p(file); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const Row& r : rows) {
        // The value goes in as written, so its own quotes decide how it is stored: "above" becomes
        // ('above', 1, 2147483648), a number, while '12' arrives as text.
        std::string sql = "INSERT INTO prefs VALUES ('" + std::string(r.key) + "', " + std::to_string(r.type) +
                          ", " + r.value + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);

    // The second pass must see the same values and the same two lines, which shows that the first
    // open neither removed nor rewrote the odd entries.
    for (int open = 0; open < 2; ++open) {
        LogCapture log;
        SqlitePrefs p(file);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.key);
            if (std::string(r.reads) == "absent") {
                EXPECT_FALSE(p.HasKey(r.key));
                // No row holds -7, so getting it back proves that the default was used.
                EXPECT_EQ(p.GetInt(r.key, -7), -7);
            } else if (r.type == 1) {
                EXPECT_EQ(std::to_string(p.GetInt(r.key)), r.reads);
            } else {
                EXPECT_EQ(p.GetFloat(r.key), std::stof(r.reads));
            }
        }
        // One line for the values out of range (naming each), one for the value of another kind.
        ASSERT_EQ(log.lines.size(), 2u);
        const std::string& range = log.lines[1];
        for (const char* key : {"\"above\" (2147483648)", "\"below\" (-2147483649)", "\"wraps\" (4294967297)",
                                "\"floatHuge\""})
            EXPECT_NE(range.find(key), std::string::npos) << range;
        EXPECT_NE(log.lines[0].find("ignored 1 entries"), std::string::npos) << log.lines[0];
    }
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'wraps'", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // Read as 64 bits, since the untouched number does not fit an int.
    EXPECT_EQ(sqlite3_column_int64(s, 0), 4294967297LL);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

// A child writes an endless stream of settings and reports each completed write through a pipe; it
// is killed without warning, three times over the same file. Every reported write must be there.
TEST(PrefsFaults, AKillLosesAtMostTheWriteInProgress) {
    TempDir dir;
    const auto file = dir / "profile.sqlite";
    // The first index not yet written. Every key below it is in the file, which is why each round
    // can check from 0 upwards.
    int next = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The parent has no store open here, as the one of the previous round ended with its
        // block. A SQLite connection must not be carried across a fork.
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SqlitePrefs prefs(file);
            for (int i = next;; ++i) {
                prefs.SetInt("k" + std::to_string(i), i);
                prefs.SetString("last", std::to_string(i));
                // Most writes are reported with no Save after them, so they have to survive the
                // kill without one.
                if (i % 64 == 63) prefs.Save();
                // Sent only after both settings are written, so a reported i vouches for "k" + i
                // and for "last". So few bytes go through a pipe in one piece.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        close(fds[1]);
        // Nothing of this round is reported yet, so the first round starts at -1 and reads on
        // until 1500 arrives.
        int acked = next - 1, v = 0;
        while (acked < next + 1500 && read(fds[0], &v, sizeof v) == sizeof v) acked = v;
        kill(pid, SIGKILL);
        int status = 0;
        // Once the child is gone the pipe can gain nothing more. The loop below then collects the
        // numbers sent between the last read and the kill, which count as reported too.
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        while (read(fds[0], &v, sizeof v) == sizeof v) acked = v;
        close(fds[0]);
        ASSERT_GE(acked, next + 1500);

        LogCapture log;
        {
            SqlitePrefs prefs(file);
            // The message is evaluated only on failure, when there is at least one line for
            // front() to return.
            EXPECT_TRUE(log.lines.empty()) << log.lines.front();
            ASSERT_TRUE(prefs.persistent());
            ASSERT_TRUE(prefs.movedAside().empty());
            for (int i = 0; i <= acked; ++i) ASSERT_EQ(prefs.GetInt("k" + std::to_string(i), -1), i) << i;
            // Beyond the acknowledged writes at most the one in flight may have landed.
            EXPECT_FALSE(prefs.HasKey("k" + std::to_string(acked + 2)));
            int last = std::stoi(prefs.GetString("last", "-1"));
            // The integer is written before "last", so a kill between the two leaves the new key
            // present and "last" still at acked.
            EXPECT_TRUE(last == acked || last == acked + 1) << last << " vs " << acked;
            // With acked at 1520, the next round starts at 1522 if "k1521" landed and at 1521 if
            // not, so it begins with a key that does not exist yet.
            next = prefs.HasKey("k" + std::to_string(acked + 1)) ? acked + 2 : acked + 1;
        }
        EXPECT_EQ(IntegrityCheck(file), "ok");
    }
}

}  // namespace

namespace {

// While it lives, no file of this process may grow past `bytes`: a disk that is full for the files of
// the profile, its write-ahead log and its shared-memory index.
class FullDisk {
  public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
        // Only the soft limit is lowered. With the hard limit left alone, the process may raise it
        // again without privileges.
        rlimit full{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit is lifted before the signal handling returns, the reverse of the constructor,
        // so a write past the limit never meets the earlier handler.
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousSignal_);
    }

  private:
    rlimit previous_{};
    sighandler_t previousSignal_;
};

}  // namespace

TEST(PrefsFaults, AFullDiskAtStartReadsTheProfileAndStoresItsChangesOnceThereIsRoom) {
    TempDir dir;
    auto file = dir.path() / "profile.sqlite";
    {
        SqlitePrefs prefs(file);
        prefs.SetInt("TestCoins", 4321);
        prefs.SetInt("TestLevels", 3);
        prefs.SetString("gone", "x");
    }
    {
        LogCapture log;
        // Declared outside the inner block so that the store outlives the full disk and meets free
        // space again.
        std::unique_ptr<SqlitePrefs> prefs;
        {
            // The limit is the present size of the closed profile, so it can still be read but
            // cannot grow.
            FullDisk full(std::filesystem::file_size(file));
            prefs = std::make_unique<SqlitePrefs>(file);
            EXPECT_TRUE(prefs->deferred());
            EXPECT_EQ(prefs->GetInt("TestCoins"), 4321);
            EXPECT_EQ(prefs->GetInt("TestLevels"), 3);
            prefs->SetInt("TestCoins", 4400);
            prefs->DeleteKey("gone");
            prefs->Save();  // still full: the changes wait
            EXPECT_TRUE(prefs->deferred());
        }
        // The failed open and the failed Save together may log only once.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("cannot be written now"), std::string::npos) << log.lines[0];
        prefs->SetInt("TestLevels", 4);
        // This one call has to store the new level together with the change and the deletion that
        // waited since the disk was full.
        prefs->Save();  // room again
        EXPECT_FALSE(prefs->deferred());
    }
    SqlitePrefs again(file);
    EXPECT_EQ(again.GetInt("TestCoins"), 4400);
    EXPECT_EQ(again.GetInt("TestLevels"), 4);
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(IntegrityCheck(file), "ok");
}

TEST(PrefsFaults, ChangesMadeWhileTheDiskIsFullAreStoredAtTheEndOfTheRun) {
    TempDir dir;
    auto file = dir.path() / "profile.sqlite";
    { SqlitePrefs(file).SetInt("TestCoins", 10); }
    {
        // The order of destruction is the point here: the limit ends with the inner block, the
        // store only with the outer one.
        std::unique_ptr<SqlitePrefs> prefs;
        {
            // Catches the warning about the full disk, which this test does not check.
            LogCapture quiet;
            FullDisk full(std::filesystem::file_size(file));
            prefs = std::make_unique<SqlitePrefs>(file);
            prefs->SetInt("TestCoins", 20);
        }
        // No Save after the disk has room: the profile goes with the run and stores on its way out.
    }
    EXPECT_EQ(SqlitePrefs(file).GetInt("TestCoins"), 20);
}

// What is not a file where a journal belongs goes aside at once: SQLite would wait on it, or fail.
TEST(PrefsFaults, AJournalThatIsNoFileIsMovedAsideAndTheProfileKept) {
    for (const char* journal : {"-wal", "-shm"}) {
        SCOPED_TRACE(journal);
        TempDir dir;
        auto file = dir.path() / "profile.sqlite";
        { SqlitePrefs(file).SetInt("TestCoins", 70); }
        // Made after the temporary store has closed, so the name is not in use by a real journal.
        std::filesystem::create_directory(file.string() + journal);
        LogCapture log;
        SqlitePrefs prefs(file);
        EXPECT_TRUE(prefs.persistent());
        // The folder must go aside alone: the value written before still has to be read from the
        // original database.
        EXPECT_EQ(prefs.GetInt("TestCoins"), 70);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("is not a regular file; moved it to"), std::string::npos) << log.lines[0];
    }
}
