#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "platform/Fonts.h"

namespace {

long OpenDescriptors() {
    std::error_code ec;
    std::filesystem::directory_iterator it("/proc/self/fd", ec);
    return ec ? -1 : static_cast<long>(std::distance(it, std::filesystem::directory_iterator()));
}

}  // namespace

// A zoom asks for a face at dozens of sizes: each must not hold a file open, or the descriptor table
// grows, and growing it stalls a threaded process for a frame or two.
TEST(Fonts, SizesOpenWithoutHoldingFiles) {
    Fonts fonts;
    ASSERT_TRUE(fonts.Load());
    ASSERT_NE(fonts.Get(false, 20, false, 0), nullptr);
    ASSERT_NE(fonts.Get(false, 20, true, 0), nullptr);
    ASSERT_NE(fonts.Get(true, 20, false, 0), nullptr);
    long before = OpenDescriptors();
    if (before < 0) GTEST_SKIP() << "no /proc/self/fd";
    for (int size = 21; size < 101; ++size) {
        ASSERT_NE(fonts.Get(false, size, false, 0), nullptr) << size;
        ASSERT_NE(fonts.Get(false, size, true, 2), nullptr) << size;
        ASSERT_NE(fonts.Get(true, size, false, 0), nullptr) << size;
    }
    EXPECT_EQ(OpenDescriptors(), before);
    int w = 0, h = 0;
    EXPECT_EQ(TTF_SizeUTF8(fonts.Get(false, 64, true, 0), "PLAY", &w, &h), 0);
    EXPECT_GT(w, 64);
    EXPECT_EQ(TTF_SizeUTF8(fonts.Get(true, 64, false, 0), "开始", &w, &h), 0);
    EXPECT_GT(w, 64);
}
