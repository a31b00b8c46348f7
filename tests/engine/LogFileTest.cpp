/*
 * Checks a log file with a size cap that moves its full contents to a single older file. Each test
 * writes to a temporary folder and compares what is on disk. The files are read while the log is
 * still open, so a line has to reach the file by the time Write returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../TempDir.h"
#include "engine/LogFile.h"

namespace fs = std::filesystem;
using engine::LogFile;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

// Lines of 9 bytes with their newline, in a file capped at 20: two fit, the third starts a new file.
TEST(LogFile, RotatesBeforeALineWouldPassTheCapAndKeepsOneOlderFile) {
    TempDir dir;
    LogFile log(dir / "logs" / "game.log", 20);
    ASSERT_TRUE(log.Open());
    // Each of these lines takes 10 bytes with its newline: two make exactly 20, which the cap
    // allows, and a third would make 30.
    log.Write("line 0001");
    log.Write("line 0002");
    EXPECT_EQ(Read(log.path()), "line 0001\nline 0002\n");
    EXPECT_FALSE(fs::exists(log.rotatedPath()));

    log.Write("line 0003");
    EXPECT_EQ(Read(log.path()), "line 0003\n");
    EXPECT_EQ(Read(log.rotatedPath()), "line 0001\nline 0002\n");
    EXPECT_EQ(log.rotatedPath(), dir / "logs" / "game.log.1");

    log.Write("line 0004");
    log.Write("line 0005");
    EXPECT_EQ(Read(log.path()), "line 0005\n");
    EXPECT_EQ(Read(log.rotatedPath()), "line 0003\nline 0004\n");
}

TEST(LogFile, AReopenedFileCountsWhatIsAlreadyThere) {
    TempDir dir;
    std::ofstream(dir / "game.log") << "earlier run\n";  // 12 bytes
    LogFile log(dir / "game.log", 20);
    ASSERT_TRUE(log.Open());
    // 12 bytes already there plus 10 make 22, past the cap, so the very first write rotates.
    log.Write("line 0001");
    EXPECT_EQ(Read(log.path()), "line 0001\n");
    EXPECT_EQ(Read(log.rotatedPath()), "earlier run\n");
}

TEST(LogFile, ALineLongerThanTheCapIsKeptWholeInAFileOfItsOwn) {
    TempDir dir;
    LogFile log(dir / "game.log", 8);
    ASSERT_TRUE(log.Open());
    log.Write("short");
    // Rotates "short" out and is written whole despite the cap; "next" then rotates this line out
    // in turn, replacing "short".
    log.Write("a line far longer than the cap");
    log.Write("next");
    EXPECT_EQ(Read(log.rotatedPath()), "a line far longer than the cap\n");
    EXPECT_EQ(Read(log.path()), "next\n");
}

TEST(LogFile, AFolderThatCannotBeMadeIsReportedAndWritesAreIgnored) {
    TempDir dir;
    // A regular file stands where the log's folder would have to be, so the folder cannot be
    // created.
    std::ofstream(dir / "file") << "x";
    LogFile log(dir / "file" / "game.log", 20);
    std::string error;
    EXPECT_FALSE(log.Open(&error));
    EXPECT_NE(error.find("cannot create its folder"), std::string::npos) << error;
    log.Write("lost");
    EXPECT_FALSE(fs::exists(dir / "file" / "game.log"));
}

}  // namespace
