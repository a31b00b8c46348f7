/*
 * Checks how the executable and its separately loaded window module fit together. The fixture
 * places the executable alone in a temporary folder, where headless commands, help and version
 * must work and window commands must fail with one clear line. The other tests use the built
 * executable: through a symlink it must still find its module, and it must not itself be linked to
 * window libraries. Everything runs as a separate process and is judged by exit code and output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../RunCommand.h"
#include "../TempDir.h"
#include "app/WindowCommands.h"

namespace {

namespace fs = std::filesystem;

// Keeps a path with spaces one word for the shell. The path must not contain a single quote
// itself.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// Whether the help lists `name` as a subcommand, with `help` as its line when one is given.
bool HasCommandLine(const std::string& out, const std::string& name, const std::string& help = "") {
    // A listed command has two spaces before its name and one after it, so `play` would not match
    // a command called `playback`. `help` must be the end of the line; the size is tested first
    // because the subtraction would wrap around on a shorter line. An empty `help` matches every
    // ending, which leaves just the name to decide.
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  " + name + " ", 0) == 0 && line.size() >= help.size() &&
            line.compare(line.size() - help.size(), help.size(), help) == 0)
            return true;
    return false;
}

// The executable on its own, linked into a folder that has no window module.
class WithoutWindowModule : public testing::Test {
protected:
    // A symlink would not do here, as the executable would be traced back to the build folder and
    // its module. A hard link works only within one file system; the error code keeps a failure
    // from throwing, and a copy is made instead.
    void SetUp() override {
        std::error_code ec;
        fs::create_hard_link(LANEHOLD_BINARY, exe_, ec);
        if (ec) fs::copy_file(LANEHOLD_BINARY, exe_);
    }
    TempDir dir_;
    // Built from `dir_`, so it must be declared after it: members are initialised in the order of
    // their declaration.
    fs::path exe_ = dir_ / "lanehold";
};

TEST_F(WithoutWindowModule, HeadlessCommandsAndTheHelpStillRun) {
    fs::path scenario = dir_ / "short.json";
    std::ofstream(scenario) << R"({"seed": 1, "level": 10, "until": {"time": 1}})";
    CommandOutcome alone = RunCommand(Quoted(exe_) + " sim " + Quoted(scenario) + " 2>/dev/null");
    CommandOutcome full = RunCommand(Quoted(LANEHOLD_BINARY) + " sim " + Quoted(scenario) + " 2>/dev/null");
    EXPECT_EQ(alone.code, 0);
    // Without this, two runs that both print nothing would pass the comparison below.
    EXPECT_FALSE(alone.out.empty());
    EXPECT_EQ(alone.out, full.out);

    CommandOutcome validate = RunCommand(Quoted(exe_) + " validate 2>&1");
    EXPECT_EQ(validate.code, 0) << validate.out;
    EXPECT_EQ(validate.out.rfind("content ok: ", 0), 0u) << validate.out;

    CommandOutcome help = RunCommand(Quoted(exe_) + " --help 2>&1");
    EXPECT_EQ(help.code, 0);
    for (const char* name : {"gallery", "play", "sim", "validate"})
        EXPECT_TRUE(HasCommandLine(help.out, name)) << name << " in\n" << help.out;
    // The names and help texts come from the application's own table, so the help must show them
    // in full although no module can be loaded.
    for (const WindowCommand& c : kWindowCommands) EXPECT_TRUE(HasCommandLine(help.out, c.name, c.help)) << help.out;

    CommandOutcome version = RunCommand(Quoted(exe_) + " --version");
    EXPECT_EQ(version.code, 0) << version.err;
    EXPECT_EQ(version.out.rfind("lanehold ", 0), 0u) << version.out;
}

// The module is looked for beside the executable, not in the current directory: run from the
// build folder, where a module lies, the lone executable still fails.
TEST_F(WithoutWindowModule, WindowCommandsFailWithOneLineNamingTheModule) {
    std::string module = (dir_ / LANEHOLD_WINDOW_MODULE).string();
    std::string build = fs::path(LANEHOLD_BINARY).parent_path().string();
    // The empty string stands for a call without a command, which needs the module too. So does
    // `play --help`, unlike the plain `--help` tested above.
    for (const char* args : {"", "play --offscreen --demo", "gallery --offscreen", "play --help"}) {
        CommandOutcome r = RunCommand("cd '" + build + "' && " + Quoted(exe_) + " " + args + " 2>&1");
        EXPECT_EQ(r.code, 1) << args;
        EXPECT_EQ(r.out.rfind("cannot load the window module " + module + ": ", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("No such file"), std::string::npos) << r.out;
        // The first line break is also the last character, so the output is exactly one line.
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << r.out;
    }
}

// Neither the current directory `/` nor the symlink's folder holds the module, so it is found only
// by following the link to the real file. As `play --help` fails without the module, its success
// shows that the module was loaded.
TEST(WindowModule, FoundBesideTheRealExecutableThroughASymlink) {
    TempDir dir;
    fs::create_symlink(LANEHOLD_BINARY, dir / "lanehold");
    CommandOutcome r = RunCommand("cd / && " + Quoted(dir / "lanehold") + " play --help 2>&1");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("--demo"), std::string::npos) << r.out;
}

TEST(WindowModule, TheExecutableNeedsNoSdlLibrary) {
    CommandOutcome r = RunCommand("ldd " + Quoted(LANEHOLD_BINARY));
    ASSERT_EQ(r.code, 0);
    // Shows that ldd really listed libraries; otherwise the checks for absent ones would pass on
    // useless output.
    EXPECT_NE(r.out.find("libstdc++"), std::string::npos) << r.out;
    for (const char* lib : {"libSDL2", "libX11", "libpulse", "libfontconfig"})
        EXPECT_EQ(r.out.find(lib), std::string::npos) << lib << " in\n" << r.out;
}

}  // namespace
