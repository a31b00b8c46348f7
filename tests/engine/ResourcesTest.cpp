/*
 * Checks that Resources maps relative names to real paths under its content folder and refuses
 * those that end up outside, whether through "..", an absolute path or a symbolic link. The
 * fixture builds a small tree with one file inside content and one beside it. The tests repeat
 * lookups and change folders between them, so that remembered folders are covered as well as first
 * visits.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../TempDir.h"
#include "LogCapture.h"
#include "engine/Resources.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {

// content/ with a file in a sub-folder, and a secret file beside content/.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        fs::create_directories(content / "Prefabs/Plants");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test reads it.
        std::ofstream(content / "Prefabs/Plants/Rose.json") << R"({"name": "Rose"})";
        std::ofstream(temp / "secret.json") << R"({"secret": true})";
    }
    // Declared before content, whose initializer uses it. Both are ready when the constructor body
    // creates the files.
    TempDir temp;
    fs::path content = temp / "content";
};

TEST_F(ResourcesTest, FindsFilesAndFoldersInsideContent) {
    Resources res(content);
    // Results are compared with the canonical folder, since the temporary directory may itself be
    // reached through a link.
    const fs::path real = fs::canonical(content);
    EXPECT_EQ(res.Resolve("Prefabs/Plants/Rose.json"), real / "Prefabs/Plants/Rose.json");
    // Lookups in the same folder, a missing file and a missing folder keep to the same place.
    EXPECT_EQ(res.Resolve("Prefabs/Plants/Rose.json"), real / "Prefabs/Plants/Rose.json");
    // Resolve answers where a file would be, not whether it exists, so a missing name still gives
    // a path.
    EXPECT_EQ(res.Resolve("Prefabs/Plants/Tulip.json"), real / "Prefabs/Plants/Tulip.json");
    EXPECT_EQ(res.Resolve("Prefabs/Trees/Oak.json"), real / "Prefabs/Trees/Oak.json");
    EXPECT_EQ(res.Resolve("Prefabs/./Plants//Rose.json"), real / "Prefabs/Plants/Rose.json");
    EXPECT_EQ(res.Resolve("Prefabs"), real / "Prefabs");
    // LoadJson takes the name without ".json". The null check must stop the test, as the next line
    // dereferences the result.
    ASSERT_NE(res.LoadJson("Prefabs/Plants/Rose"), nullptr);
    EXPECT_EQ(*res.LoadJson("Prefabs/Plants/Rose"), nlohmann::json({{"name", "Rose"}}));
}

TEST_F(ResourcesTest, RefusesPathsAndLinksLeadingOutside) {
    // Two links lead out of content, one to a file and one to a folder. The third stays inside and
    // must keep working, so links as such are not refused.
    fs::create_symlink(temp / "secret.json", content / "Prefabs/Plants/Leak.json");
    fs::create_directory_symlink(temp.path(), content / "Prefabs/Out");
    fs::create_symlink(content / "Prefabs/Plants/Rose.json", content / "Prefabs/Alias.json");
    Resources res(content);
    enginetest::LogCapture log;
    for (const char* path : {"../secret.json", "Prefabs/../../secret.json", "/etc/passwd", "",
                             "Prefabs/Plants/Leak.json", "Prefabs/Out/secret.json"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(res.Resolve(path));
        EXPECT_FALSE(res.Resolve(path));  // also once the folder is known
    }
    // The loop starts with "../secret.json", so the first captured line belongs to it.
    EXPECT_EQ(log.lines.front(), "refused resource path outside content: ../secret.json");
    EXPECT_EQ(res.LoadJson("Prefabs/Plants/Leak"), nullptr);
    // A link that stays inside resolves to its target, not to its own name.
    EXPECT_EQ(res.Resolve("Prefabs/Alias.json"), fs::canonical(content / "Prefabs/Plants/Rose.json"));
}

TEST_F(ResourcesTest, FolderCreatedOrReplacedLaterIsFollowedAfresh) {
    Resources res(content);
    ASSERT_TRUE(res.Resolve("Sounds/Bell.wav"));  // no such folder yet
    fs::create_directory_symlink(temp.path(), content / "Sounds");
    // No ClearCache() came in between: the earlier answer for a missing folder must not be reused
    // once something exists there.
    EXPECT_FALSE(res.Resolve("Sounds/Bell.wav"));

    ASSERT_TRUE(res.Resolve("Prefabs/Plants/Rose.json"));
    // The folder was looked up just above, so it may be remembered. It now moves out of content,
    // and a link takes its old name.
    fs::rename(content / "Prefabs", temp / "moved");
    fs::create_directory_symlink(temp / "moved", content / "Prefabs");
    res.ClearCache();  // files may have changed: folders are looked at again
    // The name is the same and the file still exists, but its real place is now beside content.
    EXPECT_FALSE(res.Resolve("Prefabs/Plants/Rose.json"));
}

}  // namespace
