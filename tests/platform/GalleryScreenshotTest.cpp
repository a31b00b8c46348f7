/*
 * Runs the built game's gallery command in a shell and judges it by its exit status and the
 * picture it leaves. The first test decodes that picture and counts colours and painted pixels;
 * the second asks for a path that cannot be written.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "../TempDir.h"

namespace fs = std::filesystem;

namespace {

// The gallery with its data folder (where its log goes) in `data`.
std::string Gallery(const TempDir& data, const std::string& args) {
    // args stays unquoted so that it can carry several options and a redirection.
    return "LANEHOLD_DATA_DIR='" + data.path().string() + "' '" + LANEHOLD_BINARY + "' gallery " + args;
}

TEST(GalleryScreenshot, OffscreenRunSavesAFullColourPicture) {
    // The process id keeps parallel runs apart, and removing an old file keeps an earlier picture
    // from passing the test.
    fs::path file = fs::temp_directory_path() / ("lanehold_gallery_" + std::to_string(::getpid()) + ".png");
    fs::remove(file);
    TempDir data;
    std::string cmd = Gallery(data, "--offscreen --screenshot " + file.string() + " --at 2");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Four bytes per pixel whatever the PNG held, as the 32-bit reads below need.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    std::set<uint32_t> colours;
    int painted = 0;
    auto* px = static_cast<const uint8_t*>(s->pixels);
    // The bottom left pixel stands for the background. Rows are stepped by pitch, in bytes,
    // because a row may be padded.
    uint32_t background = *reinterpret_cast<const uint32_t*>(px + (s->h - 1) * s->pitch);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            uint32_t c = *reinterpret_cast<const uint32_t*>(px + y * s->pitch + x * 4);
            colours.insert(c);
            painted += c != background;
        }
    SDL_FreeSurface(s);
    fs::remove(file);
    // Drawn figures with gradients and soft edges, not a cleared screen or a few flat boxes.
    EXPECT_GT(colours.size(), 2000u);
    // At least a fifth of the 921600 pixels, 184320, must differ from the background.
    EXPECT_GT(painted, 1280 * 720 / 5);
}

TEST(GalleryScreenshot, BadScreenshotPathFailsWithExitCode) {
    TempDir data;
    std::string cmd = Gallery(data, "--offscreen --screenshot /nonexistent/dir/x.png --at 0 2>/dev/null");
    EXPECT_NE(std::system(cmd.c_str()), 0);
}

}  // namespace
