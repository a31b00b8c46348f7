#pragma once
#include <memory>

#include "engine/Locale.h"
#include "engine/Prefs.h"
#include "engine/PrefsLocation.h"
#include "engine/SystemClock.h"

namespace engine {
class Engine;
}

// What the game takes from the device: the stored profile (in the program's data folder), the local
// clock, the device language and the sound device. Holds them for as long as the engine runs; attach
// once at start-up.
class DeviceServices {
  public:
    explicit DeviceServices(const engine::DataFolderName& dataFolder);
    // Sets the engine's prefs, clock and locale to these and swaps the sound device in as its audio
    // back end (silence, with one log line, when none opens: a warning only if `soundWanted`).
    void Attach(engine::Engine& engine, bool soundWanted = true);

    engine::Prefs& prefs() { return *prefs_; }
    engine::Locale& locale() { return locale_; }

  private:
    std::unique_ptr<engine::Prefs> prefs_;
    engine::SystemClock clock_;
    engine::Locale locale_;
};
