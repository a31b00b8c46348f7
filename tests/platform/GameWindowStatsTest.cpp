#include <gtest/gtest.h>

#include <string>

#include "../TempDir.h"
#include "engine/Engine.h"
#include "platform/GameWindow.h"

namespace {

// A second of fixed frames with a shot at its end: the figures count the frames from the named time
// on, one line per phase.
TEST(GameWindowStats, CountTheFramesFromTheNamedTimeInEachPhase) {
    TempDir content;
    engine::Engine engine({content.path()});
    WindowOptions options;
    options.offscreen = true;
    options.screenshot = (content / "shot.png").string();
    options.at = {1};
    options.stats = true;
    options.statsFrom = 0.5;
    GameWindow window(options);
    ASSERT_TRUE(window.Open(engine));
    testing::internal::CaptureStdout();
    EXPECT_EQ(window.Run(engine), 0);
    std::string out = testing::internal::GetCapturedStdout();
    // 60 frames; those ending at 0.5 s or later are the 30th to the 60th.
    EXPECT_NE(out.find("frames 31 (from 0.5 s of game time), renderer software"), std::string::npos) << out;
    for (const char* phase : {"\nupdate ms:", "\ncomposite ms:", "\ninterface ms:", "\npresent ms:", "\nframe ms:"})
        EXPECT_NE(out.find(phase), std::string::npos) << phase << " in " << out;
}

}  // namespace
