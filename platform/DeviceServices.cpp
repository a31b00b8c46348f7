/*
 * Opens the profile and detects the language on construction; Attach then lends the engine plain
 * pointers to these members, so this object must outlive the engine's use of them.
 */
#include "platform/DeviceServices.h"

#include "engine/Engine.h"
#include "engine/SqlitePrefs.h"
#include "engine/audio/Audio.h"
#include "platform/DeviceLocale.h"
#include "platform/MixerAudioBackend.h"

DeviceServices::DeviceServices(const engine::DataFolderName& dataFolder)
    : prefs_(engine::SqlitePrefs::OpenProfile(dataFolder)), locale_(DeviceLocale::Detect()) {}

void DeviceServices::Attach(engine::Engine& engine, bool soundWanted) {
    engine.prefs = prefs_.get();
    engine.clock = &clock_;
    engine.locale = &locale_;
    engine.audio().SetBackend(MixerAudioBackend::Open({"", "dummy"}, soundWanted));
}
