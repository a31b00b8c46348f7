/*
 * Checks that a saved content stamp counts as current only for the same files and the same version
 * string. Every check builds a new ContentStamp, so what was saved has to come back from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ContentStamp.h"

namespace fs = std::filesystem;

namespace {

// A stamp saved for content stays current only while nothing about that content, or the program, changes.
TEST(ContentStamp, AnyChangeToTheContentOrTheVersionChecksAgain) {
    fs::path root = fs::temp_directory_path() / ("lanehold-stamp-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The seed in the name can repeat, and a stamp left by an earlier run would upset the "never
    // saved" check.
    fs::remove_all(root);
    // The stamp lies outside the content folder, so saving it does not itself change the content.
    fs::path content = root / "content", stamp = root / "data" / "content-checked";
    fs::create_directories(content / "UI");
    std::ofstream(content / "UI" / "Start.json") << "{}";
    std::ofstream(content / "levels.json") << "[]";

    EXPECT_FALSE(engine::ContentStamp(content, stamp, "1.0").Current()) << "never saved";
    engine::ContentStamp(content, stamp, "1.0").Save();
    EXPECT_TRUE(engine::ContentStamp(content, stamp, "1.0").Current());
    EXPECT_FALSE(engine::ContentStamp(content, stamp, "1.1").Current()) << "another program";

    struct Change {
        const char* what;
        void (*apply)(const fs::path& content);
    };
    // Order matters: the removal needs the file added just before it, and the touch needs
    // levels.json before its renaming.
    const Change changes[] = {
        {"a file grew", [](const fs::path& c) { std::ofstream(c / "UI" / "Start.json") << "{ }"; }},
        {"a file was touched", [](const fs::path& c) {
             fs::last_write_time(c / "levels.json", fs::last_write_time(c / "levels.json") + std::chrono::seconds(1));
         }},
        {"a file was added", [](const fs::path& c) { std::ofstream(c / "UI" / "Extra.json") << "{}"; }},
        {"a file was removed", [](const fs::path& c) { fs::remove(c / "UI" / "Extra.json"); }},
        {"a file was renamed", [](const fs::path& c) { fs::rename(c / "levels.json", c / "Levels.json"); }},
    };
    for (const Change& change : changes) {
        // Saved afresh each round, so only the change that follows can make the stamp stale.
        engine::ContentStamp(content, stamp, "1.0").Save();
        change.apply(content);
        EXPECT_FALSE(engine::ContentStamp(content, stamp, "1.0").Current()) << change.what;
    }
    EXPECT_FALSE(engine::ContentStamp(root / "missing", stamp, "1.0").Current()) << "no content folder";
    fs::remove_all(root);
}

}  // namespace
