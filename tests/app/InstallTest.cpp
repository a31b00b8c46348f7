/*
 * Installs the build into a temporary prefix and tests the result from outside, by looking at the
 * files on disk and running the installed program through the shell. The fixture installs afresh
 * for each test, so a test may delete installed files without disturbing another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../RunCommand.h"
#include "../TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// The build installed under a prefix of its own, and a working folder that is neither the prefix nor
// the source tree.
class Installed : public testing::Test {
protected:
    void SetUp() override {
        // The folder of the built binary is passed as the build tree, where cmake --install looks
        // for its install script.
        fs::path build = fs::path(LANEHOLD_BINARY).parent_path();
        CommandOutcome r = RunCommand(Quoted(LANEHOLD_CMAKE) + " --install " + Quoted(build) + " --prefix " +
                                      Quoted(prefix_.path()) + " 2>&1");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a half-made
        // install.
        ASSERT_EQ(r.code, 0) << r.out;
    }
    CommandOutcome Run(const std::string& args) {
        return RunCommand("cd " + Quoted(work_.path()) + " && " + Quoted(prefix_ / "bin/lanehold") + " " + args);
    }
    TempDir prefix_, work_;
};

TEST_F(Installed, PutsEachPieceInItsUsualPlace) {
    for (const char* file : {"bin/lanehold", "share/applications/lanehold.desktop",
                             "share/icons/hicolor/scalable/apps/lanehold.svg", "share/lanehold/content/data/plants.json",
                             "share/lanehold/content/scenes/GameScene.json"})
        EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;
    bool module = false;
    // The library folder's name varies by platform, so the whole prefix is searched; lib/lanehold
    // and lib64/lanehold both pass.
    for (auto& e : fs::recursive_directory_iterator(prefix_.path()))
        if (e.path().filename() == LANEHOLD_WINDOW_MODULE)
            module = e.path().parent_path().filename() == "lanehold" &&
                     e.path().parent_path().parent_path().filename().string().rfind("lib", 0) == 0;
    EXPECT_TRUE(module) << "no " << LANEHOLD_WINDOW_MODULE << " in lib*/lanehold/";
}

TEST_F(Installed, RunsFromAnotherFolderOnItsOwnContent) {
    CommandOutcome validate = Run("validate 2>&1");
    EXPECT_EQ(validate.code, 0) << validate.out;
    EXPECT_EQ(validate.out.rfind("content ok: ", 0), 0u) << validate.out;

    fs::path scenario = fs::path(LANEHOLD_SOURCE_DIR) / "tests/scenarios/opening.json";
    fs::copy_file(scenario, work_ / "opening.json");
    CommandOutcome sim = Run("sim opening.json 2>/dev/null");
    CommandOutcome built = RunCommand(Quoted(LANEHOLD_BINARY) + " sim " + Quoted(scenario) + " 2>/dev/null");
    EXPECT_EQ(sim.code, 0);
    EXPECT_NE(sim.out.find("\"ev\":\"end\""), std::string::npos) << sim.out;
    // Equal output shows that the installed content drives the run just as the content used by the
    // built binary does.
    EXPECT_EQ(sim.out, built.out);

    // The window commands come from the installed module.
    CommandOutcome help = Run("play --help 2>&1");
    EXPECT_EQ(help.code, 0) << help.out;

    // What it read was its own copy, not the sources it was built from.
    fs::remove(prefix_ / "share/lanehold/content/data/plants.json");
    // A fallback to another copy of the content would let validate pass here.
    CommandOutcome broken = Run("validate 2>&1");
    EXPECT_NE(broken.code, 0) << broken.out;
    EXPECT_NE(broken.out.find("data/plants.json"), std::string::npos) << broken.out;
}

}  // namespace
