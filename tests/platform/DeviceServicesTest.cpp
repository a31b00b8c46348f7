/*
 * Attaches the device's services to an engine, checks each one through the engine's own pointers,
 * and then reads the profile back from disk.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "../TempDir.h"
#include "engine/Engine.h"
#include "engine/SqlitePrefs.h"
#include "engine/audio/Audio.h"
#include "platform/DeviceServices.h"

namespace {

TEST(DeviceServices, GiveTheEngineTheStoredProfileClockLanguageAndSound) {
    TempDir dir;
    // Must be set before DeviceServices is built, which is given this variable's name.
    setenv("TESTGAME_DATA_DIR", (dir / "data").c_str(), 1);
    setenv("LANG", "zh_CN.UTF-8", 1);
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    {
        DeviceServices device({"testgame", "TESTGAME_DATA_DIR"});
        // Declared after device, so it is destroyed first, while the services it points to still
        // exist.
        engine::Engine engine({dir.path()});
        device.Attach(engine);
        ASSERT_NE(engine.prefs, nullptr);
        engine.prefs->SetInt("TestCoins", 30);
        ASSERT_NE(engine.clock, nullptr);
        EXPECT_TRUE(engine.clock->Now().Valid());
        ASSERT_NE(engine.locale, nullptr);
        EXPECT_TRUE(engine.locale->IsChinese());
        EXPECT_STRNE(engine.audio().backend().name(), "null");
    }
    // Opened once the engine and services are gone, so the value can only come from the file.
    engine::SqlitePrefs stored(dir / "data" / "profile.sqlite");
    EXPECT_EQ(stored.GetInt("TestCoins"), 30);
}

}  // namespace
