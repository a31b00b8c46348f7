#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../RunCommand.h"
#include "../TempDir.h"
#include "engine/SqlitePrefs.h"

namespace fs = std::filesystem;

namespace {

// The demo brings skills of its own into the battle and spends nothing of the saved profile: a player
// who owns two bombs still owns two after watching it.
TEST(Demo, TakesItsOwnSkillsAndLeavesTheSavedProfileAlone) {
    TempDir dir;
    fs::path data = dir.path() / "data";
    {
        engine::SqlitePrefs saved(data / "profile.sqlite");
        saved.SetInt("RunItemSkill5", 2);
        saved.Save();
    }
    std::string cmd = "LANEHOLD_DATA_DIR='" + data.string() + "' '" + LANEHOLD_BINARY +
                      "' play --offscreen --demo --level 4 --verbose --screenshot '" +
                      (dir.path() / "demo.png").string() + "' --at 9 2>&1";
    CommandOutcome r = RunCommand(cmd);
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("GamePanel skills [5,0,2]"), std::string::npos) << r.out;
    engine::SqlitePrefs saved(data / "profile.sqlite");
    EXPECT_EQ(saved.GetInt("RunItemSkill5"), 2);
    EXPECT_FALSE(saved.HasKey("RunItemSkill0"));
}

}  // namespace
