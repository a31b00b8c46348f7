#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Signal.h"

// The audio player: one instance kept across scene loads, reached through `instance`. This first
// version plays nothing and logs each sound it is asked for; sources and volumes come with the mixer.
class BKMusic : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(BKMusic)
    // The live player of the game `engine` runs; null when there is none.
    static BKMusic* instance(engine::Engine& engine);

    void PlaySound(const std::string& res);
    // Plays through the engine's live player; nothing when there is none (a scene started on its own).
    static void Play(engine::Engine& engine, const std::string& res);

    // Whoever watches the sounds asked for (the simulator, tests) hears each one the live player plays.
    static engine::Signal<std::string_view /*res*/>& Played(engine::Engine& engine);

    void Awake() override;
    void OnDestroy() override;
};
