/*
 * Keeps one audio player per engine in the engine's context, beside the listeners that hear each
 * sound request. Awake claims the slot and OnDestroy frees it, while the listeners stay in the
 * context whichever player is live.
 */
#include "services/BKMusic.h"

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"

ENGINE_REGISTER_COMPONENT(BKMusic)

namespace {
struct LivePlayer {
    BKMusic* player = nullptr;
    std::vector<BKMusic::Listener> listeners;
};
}  // namespace

BKMusic* BKMusic::instance(engine::Engine& engine) { return engine.Context<LivePlayer>().player; }

void BKMusic::Awake() {
    BKMusic*& live = engine().Context<LivePlayer>().player;
    // A second player destroys its own object and leaves the slot to the first.
    if (live && live != this) {
        engine().Destroy(&gameObject());
        return;
    }
    live = this;
    engine().DontDestroyOnLoad(&gameObject());
}

void BKMusic::OnDestroy() {
    BKMusic*& live = engine().Context<LivePlayer>().player;
    // A rejected duplicate must not clear the slot of the player that is still live.
    if (live == this) live = nullptr;
}

void BKMusic::Listen(engine::Engine& engine, Listener listener) {
    engine.Context<LivePlayer>().listeners.push_back(std::move(listener));
}

void BKMusic::PlaySound(const std::string& res) {
    engine::Log("PlaySound " + res);
    // A copy: a listener may add another.
    std::vector<Listener> listeners = engine().Context<LivePlayer>().listeners;
    for (const auto& l : listeners) l(res);
}

void BKMusic::Play(engine::Engine& engine, const std::string& res) {
    if (BKMusic* live = instance(engine)) live->PlaySound(res);
}
