/*
 * Runs the built game with scripted scenarios and judges it from outside the process. One test
 * compares the brightness of two saved frames around a scripted press; the other checks the exit
 * code for a scenario that is refused.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../TempDir.h"

namespace fs = std::filesystem;

namespace {

// Mean brightness (0..255) of a saved frame; -1 when it cannot be read.
double MeanBrightness(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return -1;
    double sum = 0;
    auto* px = static_cast<const uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const uint8_t* p = px + y * s->pitch + x * 4;
            // A plain average of the three channels without alpha: pure red (255, 0, 0) counts as
            // 85.
            sum += (p[0] + p[1] + p[2]) / 3.0;
        }
    double mean = sum / (s->w * s->h);
    SDL_FreeSurface(s);
    return mean;
}

// The scenario presses the HUD's pause button with the pointer: the window must play those actions
// at their times, so the frame after the press shows the battle dimmed behind the pause panel.
TEST(PlayScenario, TheWindowPlaysTheScenarioActionsAtTheirTimes) {
    TempDir dir;
    fs::path scenario = dir.path() / "pause.json";
    // Press and release, at 8.5 and 8.55, both fall between the two frames taken at 8.4 and 9.2.
    std::ofstream(scenario) << R"({"level": 1, "actions": [
        {"at": 0, "startGame": {"plants": [0, 1, 2, 3, 4]}},
        {"at": 8.5, "pointer": {"down": [4.48, 2.21]}}, {"at": 8.55, "pointer": {"up": [4.48, 2.21]}}]})";
    // Each call is a separate process that plays the scenario from its start, so the two frames
    // share no state. The time stays text because it goes into both the file name and the command
    // line.
    auto shot = [&](const char* at) {
        fs::path file = dir.path() / (std::string("frame") + at + ".png");
        std::string cmd = "LANEHOLD_DATA_DIR='" + dir.path().string() + "' '" + LANEHOLD_BINARY +
                          "' play --offscreen --scenario '" + scenario.string() + "' --screenshot '" + file.string() +
                          "' --at " + at;
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return MeanBrightness(file);
    };
    double before = shot("8.4"), after = shot("9.2");
    ASSERT_GT(before, 0);
    // An unreadable frame gives -1, which would pass the darkness check below if it were not
    // stopped here.
    ASSERT_GT(after, 0);
    // A mean of 100 before the press must fall below 75 after it.
    EXPECT_LT(after, before * 0.75);
}

TEST(PlayScenario, AScenarioThatCannotRunIsRefusedWithItsField) {
    TempDir dir;
    fs::path scenario = dir.path() / "bad.json";
    std::ofstream(scenario) << R"({"level": 99})";
    std::string cmd = "LANEHOLD_DATA_DIR='" + dir.path().string() + "' '" + LANEHOLD_BINARY +
                      "' play --offscreen --scenario '" + scenario.string() + "' 2>/dev/null";
    // std::system gives a wait status, not the exit code, so WIFEXITED has to confirm a normal end
    // before WEXITSTATUS means anything.
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
}

}  // namespace
