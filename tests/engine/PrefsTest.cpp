/*
 * Holds the in-memory and the SQLite preference stores to one contract, then checks where the
 * profile file is placed. In the typed tests a fixture opens a store, the test writes through the
 * Prefs interface, and Restart() swaps the object before values are read back, so the same
 * assertions judge both kinds. The later tests work without the fixture: one puts two SQLite
 * connections on one file, the others drive ProfileFile and DataFolder with a lambda in place of
 * the real environment. Where log lines are captured, a line fails the test, except in the folder
 * move, which expects one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "LogCapture.h"
#include "../TempDir.h"
#include "engine/MemoryPrefs.h"
#include "engine/PrefsLocation.h"
#include "engine/SqlitePrefs.h"

using namespace engine;
using enginetest::LogCapture;

namespace {

// Each store kind behind the same contract; Reopen() is what a restart of the game does to it.
struct MemoryStore {
    std::unique_ptr<Prefs> Open() { return std::make_unique<MemoryPrefs>(); }
    // Hands the same object back, because its contents live only in that object; a fresh
    // MemoryPrefs would start empty and fail the restart checks.
    std::unique_ptr<Prefs> Reopen(std::unique_ptr<Prefs> p) { return p; }
};

struct SqliteStore {
    TempDir dir;
    std::unique_ptr<Prefs> Open() { return std::make_unique<SqlitePrefs>(dir / "profile.sqlite"); }
    std::unique_ptr<Prefs> Reopen(std::unique_ptr<Prefs> p) {
        // The old object must be destroyed before the new one opens, so that what is read
        // afterwards can only have come from the file.
        p.reset();
        return Open();
    }
};

template <class Store>
class PrefsContract : public ::testing::Test {
  protected:
    // A store that logs anything on a clean open or a plain write is wrong: capture and check.
    LogCapture log;
    // Member order matters. The log is already capturing when the store opens, and the store
    // exists before prefs is initialised from it. Destruction runs backwards, so the database is
    // closed before its temporary folder goes.
    Store store;
    std::unique_ptr<Prefs> prefs = store.Open();
    void Restart() { prefs = store.Reopen(std::move(prefs)); }
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty vector.
    void TearDown() override { EXPECT_TRUE(log.lines.empty()) << log.lines.front(); }
};

using Stores = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(PrefsContract, Stores);

TYPED_TEST(PrefsContract, AbsentKeyYieldsTheCallersDefault) {
    Prefs& p = *this->prefs;
    EXPECT_EQ(p.GetInt("TestCoins"), 0);
    EXPECT_EQ(p.GetInt("TestCoins", 1000), 1000);
    EXPECT_EQ(p.GetFloat("MusicValue", 1.0f), 1.0f);
    EXPECT_EQ(p.GetString("checkDay"), "");
    EXPECT_EQ(p.GetString("checkDay", "x"), "x");
    EXPECT_FALSE(p.HasKey("TestCoins"));
    EXPECT_EQ(p.TypeOf("TestCoins"), PrefType::None);
}

TYPED_TEST(PrefsContract, ValuesAndTypesSurviveARestart) {
    // The explicit length 3 keeps the embedded null; built from the literal alone, the string
    // would stop after "a".
    const std::string nul("a\0b", 3);
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float inf = std::numeric_limits<float>::infinity();
    {
        Prefs& p = *this->prefs;
        p.SetInt("min", INT_MIN);
        p.SetInt("max", INT_MAX);
        p.SetFloat("tenth", 0.1f);
        p.SetFloat("tiny", tiny);
        p.SetFloat("inf", -inf);
        p.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        p.SetString("empty", "");
        p.SetString("中文", "恭喜成功领取10体力!");
        p.SetString("nul", nul);
        // Keys and values are bound, never spliced into SQL.
        p.SetString("x'); DROP TABLE prefs; --", "'\"");
        p.SetInt("", 5);
    }
    // Pass 0 reads from the object that did the writing, and the Restart() closing that pass makes
    // pass 1 read from the reopened store. The reference is taken anew in each pass because
    // Restart() may destroy the object behind it.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass ? "after restart" : "before restart");
        Prefs& p = *this->prefs;
        EXPECT_EQ(p.GetInt("min", 1), INT_MIN);
        EXPECT_EQ(p.GetInt("max"), INT_MAX);
        EXPECT_EQ(p.GetFloat("tenth"), 0.1f);
        EXPECT_EQ(p.GetFloat("tiny"), tiny);
        EXPECT_EQ(p.GetFloat("inf"), -inf);
        EXPECT_TRUE(std::isnan(p.GetFloat("nan")));
        EXPECT_EQ(p.TypeOf("nan"), PrefType::Float);
        // The default "d" tells a stored empty string from an absent key, which would give "d"
        // back.
        EXPECT_EQ(p.GetString("empty", "d"), "");
        EXPECT_EQ(p.TypeOf("empty"), PrefType::String);
        EXPECT_EQ(p.GetString("中文"), "恭喜成功领取10体力!");
        EXPECT_EQ(p.GetString("nul"), nul);
        EXPECT_EQ(p.GetString("x'); DROP TABLE prefs; --"), "'\"");
        EXPECT_EQ(p.GetInt(""), 5);
        EXPECT_EQ(p.Keys().size(), 11u);
        this->Restart();
    }
}

// A key read with another type than it was written with.
struct Mismatch {
    const char* name;
    PrefValue stored;
    int asInt;             // read with default -7
    float asFloat;         // read with default -7
    const char* asString;  // read with default "d"
};

// Picks the setter from the type the value holds. Whatever is neither Int nor Float takes the
// string branch, where std::get throws if no string is held.
void Write(Prefs& p, const char* key, const PrefValue& v) {
    switch (v.type()) {
        case PrefType::Int:
            p.SetInt(key, std::get<int>(v.value()));
            break;
        case PrefType::Float:
            p.SetFloat(key, std::get<float>(v.value()));
            break;
        default:
            p.SetString(key, std::get<std::string>(v.value()));
    }
}

TYPED_TEST(PrefsContract, ReadingWithAnotherTypeConvertsNumbersOnly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // As an int, a float is rounded to nearest, with -2.5 going away from zero to -3, and is
    // clamped at the int limits, so 1e10f reads as INT_MAX. NaN has no int, so the caller's -7
    // comes back. Text is not parsed: "12" read as a number gives the default, and a number read
    // as text gives "d".
    const Mismatch cases[] = {
        {"int", PrefValue(3), 3, 3.0f, "d"},
        {"float", PrefValue(2.6f), 3, 2.6f, "d"},
        {"negative half", PrefValue(-2.5f), -3, -2.5f, "d"},
        {"too big", PrefValue(1e10f), INT_MAX, 1e10f, "d"},
        {"too small", PrefValue(-1e10f), INT_MIN, -1e10f, "d"},
        {"nan", PrefValue(nan), -7, nan, "d"},
        {"numeric text", PrefValue(std::string("12")), -7, -7.0f, "12"},
    };
    for (const Mismatch& c : cases) Write(*this->prefs, c.name, c.stored);
    this->Restart();
    for (const Mismatch& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs& p = *this->prefs;
        EXPECT_EQ(p.TypeOf(c.name), c.stored.type());
        EXPECT_EQ(p.GetInt(c.name, -7), c.asInt);
        float f = p.GetFloat(c.name, -7);
        // NaN compares unequal even to itself, so EXPECT_EQ would fail on a correct result.
        if (std::isnan(c.asFloat))
            EXPECT_TRUE(std::isnan(f));
        else
            EXPECT_EQ(f, c.asFloat);
        EXPECT_EQ(p.GetString(c.name, "d"), c.asString);
    }
}

TYPED_TEST(PrefsContract, RewritingAKeyReplacesItsTypeAndDeletesStickAcrossRestart) {
    // Good only until the first Restart(), which destroys the SQLite object; from there on the
    // test goes through this->prefs.
    Prefs& p = *this->prefs;
    p.SetInt("a", 1);
    p.SetString("a", "text");
    p.SetFloat("b", 0.5f);
    p.SetInt("c", 3);
    p.SetInt("d", 4);
    p.DeleteKey("c");
    // Deleting an absent key must be silent too, since TearDown() fails on a logged line.
    p.DeleteKey("never written");
    this->Restart();
    EXPECT_EQ(this->prefs->TypeOf("a"), PrefType::String);
    EXPECT_EQ(this->prefs->GetInt("a", 9), 9);
    // Compares the whole list, order included: "a" appears once though it was written twice, and
    // "c" stays deleted.
    EXPECT_EQ(this->prefs->Keys(), (std::vector<std::string>{"a", "b", "d"}));
    this->prefs->DeleteAll();
    this->prefs->SetInt("after", 1);
    this->Restart();
    EXPECT_EQ(this->prefs->Keys(), (std::vector<std::string>{"after"}));
}

TEST(SqlitePrefs, EveryWriteReachesTheFileBeforeSave) {
    LogCapture log;
    TempDir dir;
    // The folder is created, however deep.
    auto file = dir / "a/b/profile.sqlite";
    SqlitePrefs writer(file);
    // Without a file behind the writer, the second connection below would have nothing to read, so
    // the test stops here.
    ASSERT_TRUE(writer.persistent());
    writer.SetInt("TestCoins", 120);
    writer.SetString("checkDay", "2024/5/17");
    writer.SetInt("gone", 1);
    writer.DeleteKey("gone");
    // A second connection sees exactly what the first wrote, without any flush.
    SqlitePrefs reader(file);
    EXPECT_EQ(reader.GetInt("TestCoins"), 120);
    EXPECT_EQ(reader.GetString("checkDay"), "2024/5/17");
    EXPECT_FALSE(reader.HasKey("gone"));
    writer.Save();
    EXPECT_TRUE(log.lines.empty());
}

TEST(PrefsLocation, FollowsTheDataFolderConventionWithTheProgramsName) {
    const DataFolderName name{"testgame", "TESTGAME_DATA_DIR"};
    struct Case {
        std::map<std::string, std::string> env;
        const char* expected;  // null: no place
    };
    // The program's own variable wins and is used as it stands, giving /d/profile.sqlite, while
    // the XDG and HOME places get a testgame folder added. A variable set to an empty string
    // counts as unset: the second case falls through to XDG_DATA_HOME, the third to HOME. Another
    // program's variable is ignored.
    const Case cases[] = {
        {{{"TESTGAME_DATA_DIR", "/d"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/d/profile.sqlite"},
        {{{"TESTGAME_DATA_DIR", ""}, {"XDG_DATA_HOME", "/x/"}, {"HOME", "/h"}},
         "/x/testgame/profile.sqlite"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/testgame/profile.sqlite"},
        {{{"OTHER_DATA_DIR", "/o"}, {"HOME", "/h"}}, "/h/.local/share/testgame/profile.sqlite"},
        {{{"HOME", ""}}, nullptr},
    };
    for (const Case& c : cases) {
        auto env = [&](const char* name) -> const char* {
            // The returned pointer refers to text inside the case's own map, which outlives the
            // call to ProfileFile.
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string error;
        auto file = ProfileFile(name, env, &error);
        if (c.expected) {
            ASSERT_TRUE(file.has_value());
            EXPECT_EQ(file->lexically_normal(), std::filesystem::path(c.expected));
        } else {
            EXPECT_FALSE(file.has_value());
            EXPECT_NE(error.find("HOME"), std::string::npos);
            EXPECT_NE(error.find("TESTGAME_DATA_DIR"), std::string::npos);
        }
    }
}

TEST(PrefsLocation, FilesOfTheDoubledFolderMoveUpOnceAndNoneIsOverwritten) {
    TempDir home;
    std::filesystem::path folder = home / "testgame", old = folder / "testgame";
    std::filesystem::create_directories(old);
    auto write = [](const std::filesystem::path& f, const char* text) { std::ofstream(f) << text; };
    auto read = [](const std::filesystem::path& f) {
        std::ifstream in(f);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Two files exist only in the inner folder and should move up; game.log exists in both, so its
    // move would overwrite the newer one.
    write(old / "profile.sqlite", "old profile");
    write(old / "profile.sqlite-wal", "old wal");
    write(old / "game.log", "old log");
    write(folder / "game.log", "new log");
    auto env = [&](const char* n) -> const char* {
        // Static so that the returned pointer stays valid after the lambda returns; each call
        // assigns the same text again.
        static std::string xdg;
        xdg = home.path().string();
        return std::string(n) == "XDG_DATA_HOME" ? xdg.c_str() : nullptr;
    };
    LogCapture log;
    ASSERT_EQ(DataFolder({"testgame", "TESTGAME_DATA_DIR"}, env), folder);
    EXPECT_EQ(read(folder / "profile.sqlite"), "old profile");
    EXPECT_EQ(read(folder / "profile.sqlite-wal"), "old wal");
    EXPECT_EQ(read(folder / "game.log"), "new log");
    EXPECT_EQ(read(old / "game.log"), "old log");  // kept back, not lost
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("stays where it is") != std::string::npos; }));

    // With the clashing file removed the inner folder is empty but still there; it is the next
    // DataFolder call that deletes it.
    std::filesystem::remove(old / "game.log");
    ASSERT_EQ(DataFolder({"testgame", "TESTGAME_DATA_DIR"}, env), folder);
    EXPECT_FALSE(std::filesystem::exists(old));  // emptied, so gone
    EXPECT_EQ(read(folder / "profile.sqlite"), "old profile");
}

}  // namespace
